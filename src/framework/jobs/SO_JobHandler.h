#pragma once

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
  /// Starts a job that has never run; repeats one that ended in failure, if all its tasks must pass.
  void RetryToDoJob();
  void RetryToPassJob();
  /// Reports on anything but the current task's event are ignored.
  void CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful);
  void FncOnDestroy() { PassLastTask(_tasks, _currentTaskIndex); }

  /// Null after the last.
  const ClsTask* GetCurrentTask() const;
  int CurrentTaskIndex() const { return _currentTaskIndex; }
  bool IsJobInvoked() const { return _isJobInvoked; }
  bool IsAllTasksCompleted() const { return _isAllTasksCompleted; }
  bool IsAllTasksPassed() const { return _isAllTasksPassed; }

  bool _isAllTasksMustPass = false;
  List<ClsTask> _tasks;
  Event<> _onJobEnd;

 private:
  bool MayRun() const;
  void PerformNextTask();
  void PerformTask();
  void TimeOut(const ClsTask& task);
  void AllTasksEnded();

  int _currentTaskIndex = 0;
  bool _isJobInvoked = false;
  /// Stays set during a repeat.
  bool _isAllTasksCompleted = false;
  bool _isAllTasksPassed = false;
  bool m_Repeating = false;
  int m_CompletionCount = 0;
  RoutineHandle _performNextTaskOnTimeoutHandle;
};

}  // namespace zelmar
