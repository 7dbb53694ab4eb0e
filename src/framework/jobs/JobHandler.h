#pragma once

#include "engine/scene/Component.h"
#include "framework/jobs/ClsTask.h"

namespace zelmar {

/// A job that lives on a scene object. It has no time limits, and runs through its list once.
class JobHandler : public Component {
 public:
  static void Describe(TypeInfo<JobHandler>& type);

  void FncStart();
  void CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful);
  /// After the end, forgets the tasks' outcomes; an ended job never performs again.
  void RetryToDoJob();
  void RetryToPassJob();
  void FncOnDestroy() { PassLastTask(_tasks, _currentTaskIndex); }

  /// Null after the last.
  const ClsTask* GetCurrentTask() const;
  const List<ClsTask>& Tasks() const { return _tasks; }
  int CurrentTaskIndex() const { return _currentTaskIndex; }
  bool IsAllTasksPassed() const { return _isAllTasksPassed; }

  bool _autoStart = false;
  /// The failed tasks are repeated until all have passed.
  bool _isAllTasksMustPass = false;
  /// Applies only when all tasks must pass.
  bool _isDestroyOnPass = true;
  List<ClsTask> _tasks;
  Event<> _onJobEnd;
  /// The number of tasks, counted again at each start.
  int length = 0;

 private:
  void OnStart() override;
  void PerformNextTask();
  void PerformTask();
  void AllTasksEnded();

  int _currentTaskIndex = 0;
  bool _isAllTasksCompleted = false;
  bool _isAllTasksPassed = false;
};

}  // namespace zelmar
