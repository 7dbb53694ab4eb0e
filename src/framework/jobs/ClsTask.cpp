/*
 * Connects a task's data to the job that runs it. The job listens for the pass or fail of the
 * task's event asset, waits out the delay, and stops listening by naming itself as the owner. The
 * free functions judge a whole task list and log its result.
 */
#include "framework/jobs/ClsTask.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/calls/Delay.h"
#include "framework/events/SO_Event.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void ClsTask::Describe(TypeInfo<ClsTask>& type) {
  type.Field("Name", &ClsTask::Name)
      .Field("IsOn", &ClsTask::IsOn)
      .Field("DelayBeforeExecution", &ClsTask::DelayBeforeExecution)
      .Field("IsMustPass", &ClsTask::IsMustPass)
      .Field("HasTimeLimit", &ClsTask::HasTimeLimit)
      .Field("AllottedTime", &ClsTask::AllottedTime)
      .Field("IsSkipIfNoInternet", &ClsTask::IsSkipIfNoInternet)
      .Field("SoEvent", &ClsTask::SoEvent)
      .Field("FirebaseLogEvent", &ClsTask::FirebaseLogEvent)
      .Field("ToProcess", &ClsTask::ToProcess)
      .Field("OnSkip", &ClsTask::OnSkip)
      .Field("OnComplete", &ClsTask::OnComplete)
      .Field("OnPass", &ClsTask::OnPass)
      .Field("OnFail", &ClsTask::OnFail)
      .Field("IsPassed", &ClsTask::IsPassed)
      .Field("IsCompleted", &ClsTask::IsCompleted);
}

void ClsTask::Listen(const Callback<Ref<SO_Event>, bool>& report) const {
  if (!SoEvent) return;
  // The report's owner is stored with both listeners, which is how StopListening finds them again.
  Object* job = report.Owner().Find();
  // The event travels with the result, so one report can serve several tasks.
  SoEvent->OnPass() += {job, [report, event = SoEvent] { report(event, true); }};
  SoEvent->OnFail() += {job, [report, event = SoEvent] { report(event, false); }};
}

// Removes all of the job's listeners on this event, including those added for another task that
// shares it.
void ClsTask::StopListening(const Object* job) const {
  SoEvent->OnPass().RemoveListenersOf(job);
  SoEvent->OnFail().RemoveListenersOf(job);
}

// The wait has no owner, so it continues into another scene. A delay of 0 performs the call before
// this returns.
void ClsTask::AfterDelay(Callback<> perform) const {
  Delay::Method_Realtime_Tocsa(std::move(perform), DelayBeforeExecution, nullptr);
}

// With a delay of 0 the handle is left untouched and does not stand for this call.
void ClsTask::AfterDelay(Callback<> perform, RoutineHandle& wait) const {
  Delay::Method_Realtime_Tocsa(std::move(perform), DelayBeforeExecution, wait, nullptr);
}

// True for an empty list. IsOn is not looked at, so a task switched off counts as not passed until
// IsPassed is set.
bool AllPassed(const List<ClsTask>& tasks) { return std::ranges::all_of(tasks, &ClsTask::IsPassed); }

// With three tasks, only index 2 gets past the first test.
void PassLastTask(const List<ClsTask>& tasks, int currentIndex) {
  if (currentIndex != tasks.Count() - 1) return;
  // Raises the event's pass, so a listening job hears of it through its usual report.
  if (const ClsTask& last = tasks.back(); !last.IsCompleted && last.SoEvent) last.SoEvent->Passed();
}

// The name "Race" is logged as "Race_Pass" or "Race_Fail".
void LogOutcome(const std::string& analyticsName, bool passed) {
  Analytics::LogEvent(analyticsName + (passed ? "_Pass" : "_Fail"));
}

}  // namespace zelmar
