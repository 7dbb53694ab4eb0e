/*
 * Performs a list of tasks held in a data asset, with an optional time limit for each.
 * PerformNextTask waits out the delay, PerformTask listens, starts the task and sets the limit,
 * and either the task's event or TimeOut leads to CurrentTaskCompleted, which moves the index on.
 * MayRun guards these steps, so late calls do nothing once the job has passed. A failed job is not
 * repeated from here; that takes a call to RetryToDoJob.
 */
#include "framework/jobs/SO_JobHandler.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/events/SO_Event.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void SO_JobHandler::Describe(TypeInfo<SO_JobHandler>& type) {
  type.Field("_isAllTasksMustPass", &SO_JobHandler::_isAllTasksMustPass)
      .Field("_isDestroyOnPass", &SO_JobHandler::_isDestroyOnPass)
      .Field("_tasks", &SO_JobHandler::_tasks)
      .Field("_onJobEnd", &SO_JobHandler::_onJobEnd)
      .Field("length", &SO_JobHandler::length)
      .Field("_isTasksHaveTimeLimit", &SO_JobHandler::_isTasksHaveTimeLimit)
      .Field("_taskTimeout", &SO_JobHandler::_taskTimeout)
      .ReadOnly("Tasks", &SO_JobHandler::Tasks)
      .ReadOnly("CurrentTaskIndex", &SO_JobHandler::CurrentTaskIndex)
      .ReadOnly("IsJobInvoked", &SO_JobHandler::IsJobInvoked)
      .ReadOnly("IsAllTasksCompleted", &SO_JobHandler::IsAllTasksCompleted)
      .ReadOnly("IsAllTasksPassed", &SO_JobHandler::IsAllTasksPassed)
      .Operation("FncStart", &SO_JobHandler::FncStart)
      .Operation("ResetJob", &SO_JobHandler::ResetJob)
      .Operation("RetryToDoJob", &SO_JobHandler::RetryToDoJob)
      .Operation("RetryToPassJob", &SO_JobHandler::RetryToPassJob)
      .Operation("CurrentTaskCompleted", &SO_JobHandler::CurrentTaskCompleted)
      .Operation("GetCurrentTask", &SO_JobHandler::GetCurrentTask)
      .Operation("RenameTasks", &SO_JobHandler::RenameTasks);
}

void SO_JobHandler::FncStart() {
  ResetJob();
  // Must follow ResetJob, which clears this flag.
  _isJobInvoked = true;
  ExtensionMethods::DebugLog(*this, "FncStart() Invoked", Colors::Grey);
  PerformNextTask();
}

void SO_JobHandler::ResetJob() {
  length = _tasks.Count();
  _currentTaskIndex = 0;
  _isJobInvoked = _isAllTasksCompleted = _isAllTasksPassed = false;
  for (ClsTask& task : _tasks) task.IsPassed = task.IsCompleted = false;
}

void SO_JobHandler::RetryToDoJob() {
  ExtensionMethods::DebugLog(*this, fmt::format("RetryToDoJob() 0 _isJobInvoked: {}", _isJobInvoked),
                             Colors::Grey);
  if (!_isJobInvoked) return FncStart();
  // A first run still under way is left alone, and so is a job that has passed.
  if (!_isAllTasksCompleted || _isAllTasksPassed) return;
  // A repeat that is under way begins again, so that tasks which timed out while offline try once more.
  if (MayRun()) AbandonCurrentTask();
  RetryToPassJob();
}

void SO_JobHandler::RetryToPassJob() {
  _currentTaskIndex = 0;
  PerformNextTask();
}

std::optional<ClsTask> SO_JobHandler::GetCurrentTask() const {
  const ClsTask* task = CurrentTask();
  return task ? std::optional(*task) : std::nullopt;
}

// Points into `_tasks`, so the list must not change while the pointer is in use; the time limit
// holds on to one until it runs out.
const ClsTask* SO_JobHandler::CurrentTask() const {
  return _tasks.HasIndex(_currentTaskIndex) ? &_tasks[_currentTaskIndex] : nullptr;
}

void SO_JobHandler::AbandonCurrentTask() {
  Delay::Kill_Tocsa_Method(m_DelayHandle);
  _callbackPerformNextTaskOnTimeout = nullptr;
  Delay::Kill_Tocsa_Method(_performNextTaskOnTimeoutHandle);
  if (const ClsTask* task = CurrentTask(); task && task->SoEvent) task->StopListening(this);
}

// True during the first run. After a failed end it is true only if all tasks must pass, which is
// what lets a repeat run while the completed flag is still set. After a pass it is false until a
// reset.
bool SO_JobHandler::MayRun() const {
  return !_isAllTasksPassed && (!_isAllTasksCompleted || _isAllTasksMustPass);
}

void SO_JobHandler::PerformNextTask() {
  if (!MayRun()) return;
  if (_tasks.empty()) return AllTasksEnded();
  if (const ClsTask* task = CurrentTask())
    task->AfterDelay({this, &SO_JobHandler::PerformTask}, m_DelayHandle);
}

void SO_JobHandler::PerformTask() {
  if (!MayRun()) return;
  const ClsTask* task = CurrentTask();
  if (!task) return AllTasksEnded();

  task->Listen({this, &SO_JobHandler::CurrentTaskCompleted});
  // A task that is off is not started, but its event is raised as passed, so the job moves on
  // through the usual report.
  if (!task->IsOn) {
    if (task->SoEvent) task->SoEvent->Passed();
    return;
  }

  ExtensionMethods::DebugLogWarning(*this, ">>>SO_JobHandler.PerformNextTask() \nStart\n\n", Colors::Grey);
  ExtensionMethods::DebugLog(
      *this, fmt::format("Task {}: {}", _currentTaskIndex, task->SoEvent ? task->SoEvent->Name() : ""),
      Colors::Grey);
  Analytics::LogEvent(task->FirebaseLogEvent);
  // If the count is 4 here and the task reports from within its own call, it is 5 afterwards.
  // Setting a limit then would replace the one that the next task may have set on the shared
  // handle.
  const int completionsBefore = m_CompletionCount;
  // Guarded, so that the time limit also covers a task that throws.
  task->ToProcess.InvokeGuarded();

  // If the task has reported already, the time limit may by now be a later task's.
  if (!task->IsTimed() || m_CompletionCount != completionsBefore) return;
  Delay::Kill_Tocsa_Method(_performNextTaskOnTimeoutHandle);
  // Kept in a member, so that a report or AbandonCurrentTask can drop it together with the wait.
  _callbackPerformNextTaskOnTimeout = {this, [this, task] { TimeOut(*task); }};
  Delay::Method_Realtime_Tocsa(
      {this, [this] { std::exchange(_callbackPerformNextTaskOnTimeout, nullptr)(); }}, task->AllottedTime,
      _performNextTaskOnTimeoutHandle, nullptr);
}

void SO_JobHandler::TimeOut(const ClsTask& task) {
  if (!task.SoEvent) return;
  // A timeout is an ordinary failure, so OnFail is raised and the next task follows.
  CurrentTaskCompleted(task.SoEvent, false);
  ExtensionMethods::DebugLogWarning(
      *this,
      fmt::format("Time: {}; Task id: {} | Name: {} | SoEvent: {}, didn't complete in time, so "
                  "forcefully completing it.",
                  Time::Now(), _currentTaskIndex, task.Name, task.SoEvent->Name()),
      Colors::Orange);
}

void SO_JobHandler::CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful) {
  if (!soEvent) return;
  ExtensionMethods::DebugLog(
      *this, fmt::format("Task {}: {} reports {}", _currentTaskIndex, soEvent->Name(), isTaskSuccessful),
      Colors::Grey);
  // Reports dropped here or by the event test below still show in the debug log, but not in
  // analytics.
  if (!MayRun() || !_tasks.HasIndex(_currentTaskIndex)) return;
  ClsTask& task = _tasks[_currentTaskIndex];
  if (task.SoEvent != soEvent) return;

  LogOutcome(task.FirebaseLogEvent, isTaskSuccessful);
  task.StopListening(this);
  task.IsCompleted = true;
  // A pass is never taken back: a task that passed in the first run and fails in a repeat stays
  // passed, as true | false is true.
  task.IsPassed |= isTaskSuccessful;
  // Raised before the handlers and the next task, so PerformTask can tell that its task has
  // reported.
  ++m_CompletionCount;
  if (task.IsTimed()) {
    _callbackPerformNextTaskOnTimeout = nullptr;
    Delay::Kill_Tocsa_Method(_performNextTaskOnTimeoutHandle);
  }

  if (isTaskSuccessful) {
    task.OnPass.Invoke();
    ExtensionMethods::DebugLogWarning(*this, task.Name + " Completed in success", Colors::Green);
  } else {
    task.OnFail.Invoke();
    ExtensionMethods::DebugLogError(*this, task.Name + " Completed in failure", Colors::Red);
  }
  _tasks.HasIndex(++_currentTaskIndex) ? PerformNextTask() : AllTasksEnded();
}

void SO_JobHandler::AllTasksEnded() {
  length = _tasks.Count();
  // Runs at the end of each round, so a job that fails once and then passes raises `_onJobEnd`
  // twice.
  _isAllTasksPassed |= AllPassed(_tasks);
  _isAllTasksCompleted = true;
  ExtensionMethods::DebugLog(*this, fmt::format("All tasks ended at index {}", _currentTaskIndex),
                             Colors::Grey);
  _onJobEnd.Invoke();
}

}  // namespace zelmar
