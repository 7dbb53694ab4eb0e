#pragma once

#include "framework/jobs/SO_JobHandler.h"

namespace zelmar {

/// The catalogue of jobs. When the network returns, it makes up for the must-do jobs that failed.
class SO_JobsManager : public DataAsset {
 public:
  struct ClsMustDoJobs {
    static void Describe(TypeInfo<ClsMustDoJobs>& type);

    Ref<SO_JobHandler> InitialJob;
    Ref<SO_JobHandler> RetryJob;
  };

  static void Describe(TypeInfo<SO_JobsManager>& type);
  static Ref<SO_JobsManager> Instance();

  /// Resets every job and begins to watch the network.
  void FncStart();
  void FncDestroy();

  void DoJob(Ref<SO_JobHandler> job);
  void TryJob(int jobIndex) { DoJob(_jobs[jobIndex]); }

  // Reports to the job that was started last.
  void CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful);
  void CurrentTaskPassed(Ref<SO_Event> soEvent) { CurrentTaskCompleted(soEvent, true); }
  void CurrentTaskFailed(Ref<SO_Event> soEvent) { CurrentTaskCompleted(soEvent, false); }
  const ClsTask* GetCurrentTask() const { return _currentJob ? _currentJob->GetCurrentTask() : nullptr; }

  void DebugMessage(std::string_view text) const;

  bool _isAutoDoJob = false;
  int _jobIndex = 0;
  List<Ref<SO_JobHandler>> _jobs;
  List<ClsMustDoJobs> _mustDoJobsCls;

 private:
  void TryToPerformJobsCallback(bool isNetOn);

  Ref<SO_JobHandler> _currentJob;
};

}  // namespace zelmar
