/*
 * Starts catalogue jobs, passes reports to the one started last, and repeats must-do work when the
 * network returns. FncStart and FncDestroy bracket its active time, since they add and remove the
 * network callback. That callback reads the state flags of both jobs in a pair to decide whether
 * the retry job has to run.
 */
#include "framework/jobs/SO_JobsManager.h"

#include <fmt/core.h>

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/app/InternetManager.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/events/SO_Event.h"

namespace zelmar {

void SO_JobsManager::ClsMustDoJobs::Describe(TypeInfo<ClsMustDoJobs>& type) {
  type.Field("InitialJob", &ClsMustDoJobs::InitialJob).Field("RetryJob", &ClsMustDoJobs::RetryJob);
}

void SO_JobsManager::Describe(TypeInfo<SO_JobsManager>& type) {
  type.Field("_isAutoDoJob", &SO_JobsManager::_isAutoDoJob)
      .Field("_jobIndex", &SO_JobsManager::_jobIndex)
      .Field("_jobs", &SO_JobsManager::_jobs)
      .Field("_mustDoJobs", &SO_JobsManager::_mustDoJobs)
      .Field("_mustDoJobsCls", &SO_JobsManager::_mustDoJobsCls)
      .Field("length", &SO_JobsManager::length)
      .Operation("DoJob", &SO_JobsManager::DoJob)
      .Operation("TryJob", static_cast<void (SO_JobsManager::*)(int)>(&SO_JobsManager::TryJob))
      .Operation("CurrentTaskCompleted", &SO_JobsManager::CurrentTaskCompleted)
      .Operation("CurrentTaskPassed", &SO_JobsManager::CurrentTaskPassed)
      .Operation("CurrentTaskFailed", &SO_JobsManager::CurrentTaskFailed)
      .Operation("GetCurrentTask", &SO_JobsManager::GetCurrentTask)
      .Operation("DebugMessage", &SO_JobsManager::DebugMessage);
}

Ref<SO_JobsManager> SO_JobsManager::Instance() { return Assets::Singleton<SO_JobsManager>(); }

void SO_JobsManager::FncStart() {
  // Must come before the automatic job, or it would wipe the state of the job just started. Only
  // jobs in `_jobs` are reset; a retry job listed in a pair alone keeps its flags.
  for (const Ref<SO_JobHandler>& job : _jobs) job->ResetJob();
  if (_isAutoDoJob) TryJob(_jobIndex);
  *InternetManager::InternetConnectionStateChanged += {this, &SO_JobsManager::TryToPerformJobsCallback};
}

void SO_JobsManager::FncDestroy() {
  if (_currentJob) _currentJob->FncOnDestroy();
  *InternetManager::InternetConnectionStateChanged -= {this, &SO_JobsManager::TryToPerformJobsCallback};
}

void SO_JobsManager::DoJob(Ref<SO_JobHandler> job) {
  // Set before the start, so reports made during it reach the new job.
  _currentJob = job;
  if (!job) return;
  DebugMessage("DoJob() - Job Name: " + job->Name());
  job->FncStart();
}

void SO_JobsManager::CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful) {
  if (_currentJob) _currentJob->CurrentTaskCompleted(soEvent, isTaskSuccessful);
}

void SO_JobsManager::DebugMessage(std::string_view text) const {
  ExtensionMethods::DebugLog(*this, text, Colors::Grey);
}

void SO_JobsManager::TryToPerformJobsCallback(bool isNetOn) {
  DebugMessage(fmt::format("TryToPerformJobsCallback() isNetOn: {}", isNetOn));
  if (!isNetOn) return;
  length = _mustDoJobsCls.Count();
  for (const auto& [initial, retry] : _mustDoJobsCls) {
    // The initial job must have run to its end and failed; one still in its first run does not
    // count.
    const bool failed =
        initial->IsJobInvoked() && initial->IsAllTasksCompleted() && !initial->IsAllTasksPassed();
    // The initial job's flags stay as they are when the retry passes, so the retry's own flag
    // stops further rounds. If the retry fails on the first return of the network and passes on
    // the second, the third leaves it alone.
    if (failed && !retry->IsAllTasksPassed()) retry->RetryToDoJob();
  }
}

}  // namespace zelmar
