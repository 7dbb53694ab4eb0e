/*
 * Starts jobs for a scene and forwards task reports to the one started last. It also ties the job
 * catalogue to the scene's life: OnStart starts the catalogue and OnDestroy shuts it down.
 */
#include "framework/jobs/JobsManager.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/events/SO_Event.h"
#include "framework/jobs/SO_JobsManager.h"

namespace zelmar {

void JobsManager::Describe(TypeInfo<JobsManager>& type) {
  type.Field("_isAutoDoJob", &JobsManager::_isAutoDoJob)
      .Field("_jobIndex", &JobsManager::_jobIndex)
      .Field("_isDestroyWhenSuccessfullyCompleted", &JobsManager::_isDestroyWhenSuccessfullyCompleted)
      .Field("_jobs", &JobsManager::_jobs)
      .Field("_currentJob", &JobsManager::_currentJob)
      .Field("length", &JobsManager::length)
      .ReadOnly("_tasks", &JobsManager::_tasks)
      .Operation("DoJob", &JobsManager::DoJob)
      .Operation("TryJob", &JobsManager::TryJob)
      .Operation("AllJobsCompleted", &JobsManager::AllJobsCompleted)
      .Operation("CurrentTaskCompleted", &JobsManager::CurrentTaskCompleted)
      .Operation("CurrentTaskPassed", &JobsManager::CurrentTaskPassed)
      .Operation("CurrentTaskFailed", &JobsManager::CurrentTaskFailed);
}

void JobsManager::OnCreate() {
  // The first manager keeps the place; a later one destroys the whole object that it sits on.
  if (Instance) return Destroy(Owner());
  Instance = this;
}

void JobsManager::OnStart() {
  if (_isAutoDoJob) TryJob(_jobIndex);
  SO_JobsManager::Instance()->FncStart();
}

void JobsManager::OnDestroy() {
  SO_JobsManager::Instance()->FncDestroy();
  if (_currentJob) _currentJob->FncOnDestroy();
}

void JobsManager::DoJob(Ref<JobHandler> job) {
  // Set before the start, so that a report made while the job starts already reaches it. A null
  // job just leaves no current one.
  _currentJob = job;
  if (job) job->FncStart();
}

const List<ClsTask>& JobsManager::_tasks() const {
  // The method returns a reference, so the empty list must outlive the call.
  static const List<ClsTask> kNone;
  return _currentJob ? _currentJob->Tasks() : kNone;
}

void JobsManager::AllJobsCompleted(bool isAllJobsPassed) {
  // Nothing is counted here: the caller states whether all the jobs passed.
  if (_isDestroyWhenSuccessfullyCompleted && isAllJobsPassed) Destroy(Owner());
}

void JobsManager::CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful) {
  if (_currentJob) _currentJob->CurrentTaskCompleted(soEvent, isTaskSuccessful);
}

}  // namespace zelmar
