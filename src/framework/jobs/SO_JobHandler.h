#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/data/DataAsset.h"
#include "engine/routines/Routine.h"
#include "framework/jobs/ClsTask.h"

namespace zelmar {

/// A list of tasks, performed one at a time. A task that fails or times out does not stop the job.
class SO_JobHandler : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_JobHandler>& type);

  /// Resets the job and runs it from its first task.
  void FncStart();
  void ResetJob();
  /// Starts a job that has never run; repeats one that ended in failure, if all its tasks must pass, from
  /// its first task, also while a repeat is under way.
  void RetryToDoJob();
  void RetryToPassJob();
  /// Reports on anything but the current task's event are ignored.
  void CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful);
  void FncOnDestroy() { PassLastTask(_tasks, _currentTaskIndex); }
  /// Does nothing.
  void RenameTasks() {}

  /// None after the last.
  std::optional<ClsTask> GetCurrentTask() const;
  const List<ClsTask>& Tasks() const { return _tasks; }
  int CurrentTaskIndex() const { return _currentTaskIndex; }
  bool IsJobInvoked() const { return _isJobInvoked; }
  bool IsAllTasksCompleted() const { return _isAllTasksCompleted; }
  bool IsAllTasksPassed() const { return _isAllTasksPassed; }

  bool _isAllTasksMustPass = false;
  /// For designers; the job keeps whatever its outcome.
  bool _isDestroyOnPass = true;
  List<ClsTask> _tasks;
  Event<> _onJobEnd;
  /// The number of tasks, counted at reset and at the end.
  int length = 0;
  // For designers; each task has its own time limit.
  bool _isTasksHaveTimeLimit = false;
  float _taskTimeout = 10;

 private:
  bool MayRun() const;
  const ClsTask* CurrentTask() const;
  /// Leaves the current task unfinished: no report of it, nor its time limit, reaches the job.
  void AbandonCurrentTask();
  void PerformNextTask();
  void PerformTask();
  void TimeOut(const ClsTask& task);
  void AllTasksEnded();

  int _currentTaskIndex = 0;
  bool _isJobInvoked = false;
  /// Stays set during a repeat.
  bool _isAllTasksCompleted = false;
  bool _isAllTasksPassed = false;
  int m_CompletionCount = 0;
  RoutineHandle m_DelayHandle;
  /// What the current task's time limit does when it runs out.
  Callback<> _callbackPerformNextTaskOnTimeout;
  RoutineHandle _performNextTaskOnTimeoutHandle;
};

}  // namespace zelmar
