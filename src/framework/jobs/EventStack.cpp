/*
 * Runs a list of steps in order: a step raises its ToProcess, then waits until a call from outside
 * reports on its event. CurrentTaskCompleted logs that report and decides whether it counts, and
 * AcceptCompletion marks the step and moves on to the next one or to the end. The index and the
 * ended flag steer all of this, and neither is set back here, so a stack goes through its list
 * once.
 */
#include "framework/jobs/EventStack.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/jobs/ClsTask.h"
#include "framework/run/Is.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void ClsStep::Describe(TypeInfo<ClsStep>& type) {
  type.Field("Name", &ClsStep::Name)
      .Field("IsOn", &ClsStep::IsOn)
      .Field("IsSkipIfNoInternet", &ClsStep::IsSkipIfNoInternet)
      .Field("SoEvent", &ClsStep::SoEvent)
      .Field("FirebaseLogEvent", &ClsStep::FirebaseLogEvent)
      .Field("ToProcess", &ClsStep::ToProcess)
      .Field("OnSkip", &ClsStep::OnSkip)
      .Field("OnComplete", &ClsStep::OnComplete)
      .Field("ToProcessStack", &ClsStep::ToProcessStack)
      .Field("OnStepSkipStack", &ClsStep::OnStepSkipStack)
      .Field("OnCompleteEvent", &ClsStep::OnCompleteEvent)
      .Field("IsCompleted", &ClsStep::IsCompleted);
}

void EventStack::Describe(TypeInfo<EventStack>& type) {
  type.Field("_steps", &EventStack::_steps)
      .Field("_onJobEnd", &EventStack::_onJobEnd)
      .Field("length", &EventStack::length)
      .Field("_currentTaskIndex", &EventStack::_currentTaskIndex)
      .Field("_isAllTasksCompleted", &EventStack::_isAllTasksCompleted)
      .ReadOnly("Steps", &EventStack::Steps)
      .ReadOnly("CurrentTaskIndex", &EventStack::CurrentTaskIndex)
      .Operation("FncStart", &EventStack::FncStart)
      .Operation("CurrentTaskCompleted", &EventStack::CurrentTaskCompleted)
      .Operation("CurrentTaskCompleted", &EventStack::AcceptCompletion);
}

// Clears the completion marks but keeps the index, so a second call in mid-run performs the
// current step again. An empty list ends at once, because there is no step at index 0.
void EventStack::FncStart() {
  length = _steps.Count();
  for (ClsStep& step : _steps) step.IsCompleted = false;
  PerformNextTask();
}

void EventStack::FncOnDestroy() {
  Trace(fmt::format("FncOnDestroy() at index {}", _currentTaskIndex));
  // With an empty list the index test fails, so `back()` is not reached.
  if (_currentTaskIndex == _steps.Count() - 1 && !_steps.back().IsCompleted)
    CurrentTaskCompleted(_steps.back().SoEvent, true);
}

const ClsStep* EventStack::GetCurrentTask() const {
  return _steps.HasIndex(_currentTaskIndex) ? &_steps[_currentTaskIndex] : nullptr;
}

void EventStack::PerformNextTask() {
  if (!IsRunning() || _isAllTasksCompleted) return;
  const ClsStep* step = GetCurrentTask();
  if (!step) return AllTasksEnded();
  // A step that is off counts as a success, though AcceptCompletion then leaves its OnComplete
  // unraised.
  if (!step->IsOn) return CurrentTaskCompleted(step->SoEvent, true);

  AnnounceStep(*this, _currentTaskIndex, step->SoEvent, step->FirebaseLogEvent);
  const std::string place =
      fmt::format("EventStack.PerformNextTask(). _currentTaskIndex: {}", _currentTaskIndex);
  if (Is::InternetReachable()) {
    Trace(place + " | InternetReachable_PerformingTask");
  } else if (step->IsSkipIfNoInternet) {
    Trace(place + " ----------is skipped----------");
    // A skipped step raises OnSkip and then OnComplete too, since it is completed along the normal
    // path.
    step->OnSkip.Invoke();
    return CurrentTaskCompleted(step->SoEvent, true);
  } else {
    // This branch only logs; the step is still performed below.
    Trace(fmt::format("Internet is required for Task # {} but not available", _currentTaskIndex));
  }
  step->ToProcess.Invoke();
}

void EventStack::CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful) {
  const ClsStep* step = GetCurrentTask();
  if (!step) return;
  Trace(fmt::format("Current Task Index: {}", _currentTaskIndex));
  LogOutcome(step->FirebaseLogEvent, isTaskSuccessful);
  // Offline, a failure completes the step as a success would, so the stack does not stall there.
  if (isTaskSuccessful || !Is::InternetReachable()) AcceptCompletion(soEvent);
}

// Data can also reach this directly, as the CurrentTaskCompleted that takes just an event. That
// route bypasses both the outcome log and the network check.
void EventStack::AcceptCompletion(Ref<SO_Event> soEvent) {
  if (_isAllTasksCompleted || !_steps.HasIndex(_currentTaskIndex)) return;
  ClsStep& step = _steps[_currentTaskIndex];
  if (!soEvent || step.SoEvent != soEvent) return;
  step.IsCompleted = true;
  if (step.IsOn) step.OnComplete.Invoke();
  // With three steps, completing the one at index 2 raises the index to 3, which HasIndex refuses,
  // so the job ends.
  _steps.HasIndex(++_currentTaskIndex) ? PerformNextTask() : AllTasksEnded();
}

void EventStack::AllTasksEnded() {
  if (std::exchange(_isAllTasksCompleted, true)) return;
  Trace("All steps ended");
  _onJobEnd.Invoke();
}

void EventStack::Trace(std::string_view message) const {
  ExtensionMethods::DebugLog(*this, message, Colors::Grey);
}

void AnnounceStep(const Component& runner, int index, Ref<SO_Event> soEvent,
                  const std::string& analyticsName) {
  ExtensionMethods::DebugLog(
      runner,
      fmt::format("EventStack.PerformNextTask(). Try _currentTaskIndex: {} | CurrentTaskName:  {}", index,
                  soEvent->Name()),
      Colors::Grey);
  Analytics::LogEvent(analyticsName);
}

}  // namespace zelmar
