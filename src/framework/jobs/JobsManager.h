#pragma once

#include "framework/jobs/JobHandler.h"

namespace zelmar {

/// A scene's list of jobs. Starting one also restarts the job catalogue, which resets the catalogue's jobs.
class JobsManager : public Component {
 public:
  static void Describe(TypeInfo<JobsManager>& type);

  void DoJob(Ref<JobHandler> job);
  void TryJob(int index) { DoJob(_jobs[index]); }
  void AllJobsCompleted(bool isAllJobsPassed);

  // Reports to the job that was started last.
  void CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful);
  void CurrentTaskPassed(Ref<SO_Event> soEvent) { CurrentTaskCompleted(soEvent, true); }
  void CurrentTaskFailed(Ref<SO_Event> soEvent) { CurrentTaskCompleted(soEvent, false); }
  const ClsTask* GetCurrentTask() const { return _currentJob ? _currentJob->GetCurrentTask() : nullptr; }
  /// The tasks of the job that was started last.
  const List<ClsTask>& _tasks() const;

  static inline Ref<JobsManager> Instance;

  bool _isAutoDoJob = false;
  int _jobIndex = 0;
  bool _isDestroyWhenSuccessfullyCompleted = false;
  List<Ref<JobHandler>> _jobs;
  /// Kept for designers; nothing reads it.
  int length = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<JobHandler> _currentJob;
};

}  // namespace zelmar
