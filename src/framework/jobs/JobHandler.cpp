/*
 * Performs a scene object's tasks one by one, each after its own delay. PerformTask subscribes to
 * the task's event and starts it; the event's report comes back to CurrentTaskCompleted, which
 * records the outcome, advances the index and asks for the next task. After the last one,
 * AllTasksEnded either closes the job or sends the index back to 0 for the tasks that failed.
 */
#include "framework/jobs/JobHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/jobs/EventStack.h"

namespace zelmar {

void JobHandler::Describe(TypeInfo<JobHandler>& type) {
  type.Field("_autoStart", &JobHandler::_autoStart)
      .Field("_isAllTasksMustPass", &JobHandler::_isAllTasksMustPass)
      .Field("_isDestroyOnPass", &JobHandler::_isDestroyOnPass)
      .Field("_tasks", &JobHandler::_tasks)
      .Field("_onJobEnd", &JobHandler::_onJobEnd)
      .Field("length", &JobHandler::length)
      .Field("_currentTaskIndex", &JobHandler::_currentTaskIndex)
      .Field("_isAllTasksCompleted", &JobHandler::_isAllTasksCompleted)
      .Field("_isAllTasksPassed", &JobHandler::_isAllTasksPassed)
      .ReadOnly("Tasks", &JobHandler::Tasks)
      .ReadOnly("CurrentTaskIndex", &JobHandler::CurrentTaskIndex)
      .ReadOnly("IsAllTasksPassed", &JobHandler::IsAllTasksPassed)
      .Operation("FncStart", &JobHandler::FncStart)
      .Operation("CurrentTaskCompleted", &JobHandler::CurrentTaskCompleted)
      .Operation("RetryToDoJob", &JobHandler::RetryToDoJob)
      .Operation("RetryToPassJob", &JobHandler::RetryToPassJob);
}

void JobHandler::OnStart() {
  if (_autoStart) FncStart();
}

// Neither the index nor the IsPassed marks are touched, so a restart in mid-run goes on from the
// current task.
void JobHandler::FncStart() {
  _isAllTasksCompleted = false;
  length = _tasks.Count();
  for (ClsTask& task : _tasks) task.IsCompleted = false;
  PerformNextTask();
}

// Only the marks on the tasks are cleared. The ended flag stays set, and it keeps PerformNextTask
// from starting anything.
void JobHandler::RetryToDoJob() {
  if (!_isAllTasksCompleted) return;
  for (ClsTask& task : _tasks) task.IsPassed = task.IsCompleted = false;
}

void JobHandler::RetryToPassJob() {
  _currentTaskIndex = 0;
  PerformNextTask();
}

const ClsTask* JobHandler::GetCurrentTask() const {
  return _tasks.HasIndex(_currentTaskIndex) ? &_tasks[_currentTaskIndex] : nullptr;
}

void JobHandler::PerformNextTask() {
  if (_isAllTasksCompleted || _isAllTasksPassed) return;
  if (_tasks.empty()) return AllTasksEnded();
  if (const ClsTask* task = GetCurrentTask()) task->AfterDelay({this, &JobHandler::PerformTask});
}

void JobHandler::PerformTask() {
  // The delay has passed since PerformNextTask made its checks, so the state is tested again.
  if (!IsRunning() || _isAllTasksCompleted) return;
  const ClsTask* task = GetCurrentTask();
  if (!task) return AllTasksEnded();

  // Listening comes first, because a task may report from within its own call.
  task->Listen({this, &JobHandler::CurrentTaskCompleted});
  // A task that is off or has already passed is not performed; its event is raised as passed, and
  // the subscription above carries that on to CurrentTaskCompleted.
  if (!task->IsOn || (task->IsCompleted && task->IsPassed)) return task->SoEvent->Passed();
  AnnounceStep(*this, _currentTaskIndex, task->SoEvent, task->FirebaseLogEvent);
  task->ToProcess.Invoke();
}

void JobHandler::CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful) {
  if (!soEvent || _isAllTasksCompleted || !_tasks.HasIndex(_currentTaskIndex)) return;
  ClsTask& task = _tasks[_currentTaskIndex];
  // Even a report on another event counts in analytics.
  LogOutcome(task.FirebaseLogEvent, isTaskSuccessful);
  if (task.SoEvent != soEvent) return;

  // Let go before the handlers run and the next task starts, as that one may listen to the same
  // event.
  task.StopListening(this);
  task.IsCompleted = true;
  task.IsPassed = isTaskSuccessful;
  (isTaskSuccessful ? task.OnPass : task.OnFail).Invoke();
  _tasks.HasIndex(++_currentTaskIndex) ? PerformNextTask() : AllTasksEnded();
}

void JobHandler::AllTasksEnded() {
  const bool allPassed = AllPassed(_tasks);
  // If only the second of three tasks failed, the next round passes over tasks 0 and 2 and
  // performs task 1 again. `_onJobEnd` waits until no failure is left.
  if (_isAllTasksMustPass && !allPassed) {
    // Not at once: a task that fails inside its own call would never let go of the frame.
    Delay::Method_OneFrame_Tocsa({this, &JobHandler::RetryToPassJob}, nullptr);
    return;
  }
  if (_isAllTasksMustPass && _isDestroyOnPass) Destroy(Owner());
  _isAllTasksCompleted = true;
  _isAllTasksPassed = allPassed;
  ExtensionMethods::DebugLog(*this, "All tasks ended", Colors::Grey);
  _onJobEnd.Invoke();
}

}  // namespace zelmar
