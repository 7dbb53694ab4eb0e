/*
 * Keeps the books on which targets are selected, being locked or locked, for a single aim and for
 * a salvo. The salvo's entries are worked on one at a time through currentIndex, while
 * ReleaseReassigned looks after the others.
 */
#include "weapons/missiles/TargetStates.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "weapons/hud/UnitIcons.h"

namespace zelmar {

void SingleTargetStateInfo::Select(const List<Ref<SceneObject>>& candidates) {
  // An index of 5 with 3 candidates becomes 2. The list must not be empty, as the remainder would
  // then divide by zero.
  currentTargetIndex %= candidates.Count();
  target = candidates[currentTargetIndex];
  isSelectTarget = true;
}

bool MultiTargetStateInfo::TargetStateInfo::KeepLocking() {
  if (!IsLiveUnit(newTarget)) return isLockingCurrentTarget = false;
  // A live target that is swapped during locking makes this call return false; the next call then
  // starts on the new one.
  if (!isLockingCurrentTarget || !IsLiveUnit(currentTarget)) currentTarget = newTarget;
  return isLockingCurrentTarget = currentTarget == newTarget;
}

int MultiTargetStateInfo::LockedTargetNum() const {
  return static_cast<int>(std::ranges::count_if(targetStateInfoArray, &TargetStateInfo::IsLocked));
}

bool MultiTargetStateInfo::HasLocked(Ref<SceneObject> unit) const {
  return std::ranges::any_of(targetStateInfoArray, [&](const TargetStateInfo& entry) {
    return entry.IsLocked() && entry.currentTarget == unit;
  });
}

void MultiTargetStateInfo::ReleaseReassigned() {
  for (int i = 0; i < targetStateInfoArray.Count(); ++i) {
    TargetStateInfo& entry = targetStateInfoArray[i];
    if (i == currentIndex || entry.currentTarget == entry.newTarget) continue;
    // Both lock flags fall back to false here, because the braces leave them at their defaults.
    entry = {entry.newTarget, IsLiveUnit(entry.newTarget) ? entry.newTarget : nullptr};
  }
}

void MultiTargetStateInfo::Unlock() {
  std::ranges::fill(targetStateInfoArray, TargetStateInfo());
  currentIndex = 0;
  isAllNewTargetNull = true;
}

}  // namespace zelmar
