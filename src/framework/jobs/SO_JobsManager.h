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
  void TryJob(Ref<SO_JobHandler> job) { DoJob(job); }

  // Reports to the job that was started last.
  void CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful);
  void CurrentTaskPassed(Ref<SO_Event> soEvent) { CurrentTaskCompleted(soEvent, true); }
  void CurrentTaskFailed(Ref<SO_Event> soEvent) { CurrentTaskCompleted(soEvent, false); }
  std::optional<ClsTask> GetCurrentTask() const {
    return _currentJob ? _currentJob->GetCurrentTask() : std::nullopt;
  }

  void DebugMessage(std::string_view text) const;

  bool _isAutoDoJob = false;
  int _jobIndex = 0;
  List<Ref<SO_JobHandler>> _jobs;
  /// For designers; the pairs below are what the catalogue retries.
  List<Ref<SO_JobHandler>> _mustDoJobs;
  List<ClsMustDoJobs> _mustDoJobsCls;
  /// The number of entries of the list walked last.
  int length = 0;

 private:
  void TryToPerformJobsCallback(bool isNetOn);

  Ref<SO_JobHandler> _currentJob;
};

}  // namespace zelmar
