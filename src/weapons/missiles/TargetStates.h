#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace zelmar {

class SceneObject;

/// How far the aim has got with one target: selected, then in range, then locked.
struct SingleTargetStateInfo {
  Ref<SceneObject> LockedTarget() const { return isTargetLocked ? target : nullptr; }
  /// Takes the candidate at `currentTargetIndex`, going round the list if it has become shorter.
  void Select(const List<Ref<SceneObject>>& candidates);
  /// Keeps only the place in the list.
  void Unlock() { *this = {currentTargetIndex}; }

  int currentTargetIndex = 0;
  Ref<SceneObject> target;
  bool isSelectTarget = false;
  bool isTargetInAttackRange = false;
  bool isTargetLocked = false;
};

/// The targets of a salvo, one for each mount, which are locked in turn.
struct MultiTargetStateInfo {
  struct TargetStateInfo {
    bool IsLocked() const {
      return newTarget && currentTarget == newTarget && !isLockingCurrentTarget && isLockedCurrentTarget;
    }
    /// Begins to lock the assigned target, or goes on. False when it has gone or been changed meanwhile.
    bool KeepLocking();

    /// Assigned in this frame.
    Ref<SceneObject> newTarget;
    /// Being locked, or locked.
    Ref<SceneObject> currentTarget;
    bool isLockingCurrentTarget = false;
    bool isLockedCurrentTarget = false;
  };

  int LockedTargetNum() const;
  bool HasLocked(Ref<SceneObject> unit) const;
  /// Every entry but the current one loses its lock if it has been given another target.
  void ReleaseReassigned();
  void Advance() { currentIndex = (currentIndex + 1) % targetStateInfoArray.Count(); }
  void Unlock();

  List<TargetStateInfo> targetStateInfoArray;
  /// The entry that the cursor is working on.
  int currentIndex = 0;
  /// Where in the list of targets in range the first entry takes its own.
  int selectTargetStartIndex = 0;
  bool isAllNewTargetNull = true;
};

}  // namespace zelmar
