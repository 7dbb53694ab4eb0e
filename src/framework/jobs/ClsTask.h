#pragma once

#include "engine/core/List.h"
#include "engine/reflection/Event.h"
#include "engine/routines/Routine.h"

namespace zelmar {

class SO_Event;
template <class T>
class TypeInfo;

/// One task of a job: it starts something, and waits for that to report on the task's event asset.
struct ClsTask {
  static void Describe(TypeInfo<ClsTask>& type);

  /// Tells the job of every pass and failure of the task's event, until `StopListening`.
  void Listen(const Callback<Ref<SO_Event>, bool>& report) const;
  void StopListening(const Object* job) const;
  /// Makes the call after `DelayBeforeExecution`; `wait` can stop a wait that has begun.
  void AfterDelay(Callback<> perform, RoutineHandle& wait) const;
  void AfterDelay(Callback<> perform) const;
  bool IsTimed() const { return HasTimeLimit && AllottedTime > 0; }

  std::string Name;
  /// A task that is off passes without being performed.
  bool IsOn = true;
  /// Real seconds, like `AllottedTime`.
  float DelayBeforeExecution = 0;
  /// For designers; the job goes on whatever a task's outcome.
  bool IsMustPass = true;
  bool HasTimeLimit = false;
  float AllottedTime = 10;
  /// For designers; a task is performed online or not.
  bool IsSkipIfNoInternet = true;
  Ref<SO_Event> SoEvent;
  std::string FirebaseLogEvent;
  Event<> ToProcess;
  /// For designers; the job raises neither.
  Event<> OnSkip, OnComplete;
  Event<> OnPass, OnFail;

  /// How the task last ended: a pass stays until the job is reset.
  bool IsPassed = false;
  bool IsCompleted = false;
};

bool AllPassed(const List<ClsTask>& tasks);
/// For a job that is being destroyed: a last task that is still open completes as passed.
void PassLastTask(const List<ClsTask>& tasks, int currentIndex);
/// Logs the name with "_Pass" or "_Fail"; without a name, just that ending.
void LogOutcome(const std::string& analyticsName, bool passed);

}  // namespace zelmar
