/*
 * Finds the units around the jet, chooses what to aim at, and turns that choice into locks, sounds
 * and head-up display markers, for a single target or a salvo. The aiming functions rebuild the
 * lists of units in sight and in range and pick targets from them; the drawing functions then read
 * those lists and move the lock cursor, whose arrival sets the lock. Drawing should therefore
 * follow aiming, or it works on an older picture. Changing the target or the mode drops the locks.
 * Super missiles keep their own list and target state, which bypass the cursor altogether.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "flight/animation/FighterAnimationSystem.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "missions/controls/ControlsHandler.h"
#include "weapons/GroundDistance.h"
#include "weapons/health/LifeSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {
namespace {

/// On the ground plane; the later of two that are equally far.
Ref<SceneObject> Furthest(const List<Ref<SceneObject>>& units, Vec3 from) {
  Ref<SceneObject> furthest;
  float greatest = 0;
  for (const Ref<SceneObject>& unit : units) {
    const float distance = DistanceOnXZPlane(from, unit->Position());
    // Only a strictly nearer unit is skipped, so even a unit at distance 0 is accepted and the
    // result is null only for an empty list. At distances 300, 500 and 500 the third unit is
    // returned.
    if (distance < greatest) continue;
    greatest = distance;
    furthest = unit;
  }
  return furthest;
}

}  // namespace

void FighterMissileSystem::SwitchTarget() {
  // Moves an index on by one and wraps it: with three units, 2 becomes 0. An empty list leaves the
  // index alone, which also avoids a remainder by zero.
  const auto step = [](int& index, const Units& units) {
    if (!units.empty()) index = (index + 1) % units.Count();
  };
  if (m_AimMode == AimMode::MultiTarget) {
    UnLockMultiTarget();
    // Moves the start of the salvo by one unit, not by a whole salvo. With six units in range and
    // four entries, the picks go from units 0 to 3 to units 1 to 4.
    step(multiTargetStateInfo.selectTargetStartIndex, m_TargetInAttackViewList);
  } else {
    UnlockSingleTarget();
    step(singleTargetStateInfo.currentTargetIndex, m_TargetInSightViewList);
    // The super target moves on along its own list with the same press. It needs no unlocking
    // first, because AimSuperMissileTarget selects afresh on each call.
    step(_superMissileTargetStateInfo.currentTargetIndex, _superMissleTargetInSightViewList);
  }
}

void FighterMissileSystem::SwitchAimMode() {
  SetAimMode(m_AimMode == AimMode::SingleTarget ? AimMode::MultiTarget : AimMode::SingleTarget);
}

void FighterMissileSystem::SwitchMissileType() {
  SwitchAimMode();
  ShowChosenFamily();
}

// Only starts the door moving and leaves the aim mode as it was. The mode, panels and sounds
// change in SwitchMissileType_AnimationEvent, so until then the old family stays chosen.
void FighterMissileSystem::SwitchMissileType_Animation() {
  if (m_AimMode == AimMode::MultiTarget) {
    m_FighterAnimationSystem->CloseSpecialMissileDoor();
  } else {
    m_FighterAnimationSystem->OpenSpecialMissileDoor();
  }
}

void FighterMissileSystem::SwitchMissileType_AnimationEvent(int missileType) {
  // Sets the mode from the number instead of toggling it, so a repeated event cannot flip the
  // choice back. It still drops the locks each time.
  SetAimMode(missileType == 0 ? AimMode::SingleTarget : AimMode::MultiTarget);
  ShowChosenFamily();
}

void FighterMissileSystem::SetAimMode(AimMode mode) {
  // Both aims are released whichever mode is being left, so neither a lock nor the lock sound
  // carries over into the new mode.
  UnlockSingleTarget();
  UnLockMultiTarget();
  m_AimMode = mode;
  ShowAimMultiTargetUIPanel(mode == AimMode::MultiTarget);
}

void FighterMissileSystem::ShowAimMultiTargetUIPanel(bool show) {
  m_AimSystemHUDInfo.aimMultiTargetPanel->SetActive(show);
}

void FighterMissileSystem::ShowChosenFamily() {
  const bool multi = m_AimMode == AimMode::MultiTarget;
  ShowSpecialMissileInfoPanel(multi);
  SwitchToUseSpecialMissile(multi);
}

void FighterMissileSystem::ShowSpecialMissileInfoPanel(bool multi) {
  if (generalMissileUIPanel) generalMissileUIPanel->SetActive(!multi);
  if (specialMissileUIPanel) specialMissileUIPanel->SetActive(multi);
}

void FighterMissileSystem::SwitchToUseSpecialMissile(bool multi) {
  if (switchToGeneralMissle) switchToGeneralMissle->SetEnabled(!multi);
  if (switchToSpecialMissile) switchToSpecialMissile->SetEnabled(multi);
}

void FighterMissileSystem::UnlockSingleTarget() {
  singleTargetStateInfo.Unlock();
  m_AimSystemHUDInfo.aimSingleTargetHUDInfo.Reset();
  PlayTargetLockedSound(false);
}

void FighterMissileSystem::UnLockMultiTarget() {
  multiTargetStateInfo.Unlock();
  PlayTargetLockedSound(false);
}

// Leaves currentTargetIndex as it is, so the caller decides whether to start again from the first
// unit. The lock sound and the cursor are not touched, as they belong to the other two aims.
void FighterMissileSystem::UnlockSuperMissileTarget() {
  SingleTargetStateInfo& aim = _superMissileTargetStateInfo;
  aim.target = {};
  aim.isSelectTarget = aim.isTargetInAttackRange = aim.isTargetLocked = false;
}

void FighterMissileSystem::PlayTargetLockedSound(bool play) {
  if (_goTargetLockedSound) _goTargetLockedSound->SetActive(play);
}

void FighterMissileSystem::RadarSystemUIItemAnimationEvent(Ref<SceneObject> unit, Ref<SceneObject> marker) {
  const bool multi = m_AimMode == AimMode::MultiTarget;
  // In salvo mode a unit has to be locked before its icon flashes; in single-target mode being the
  // selected target is enough, even before the lock.
  marker->GetComponent<Animator>()->SetBool(
      "flash", multi ? multiTargetStateInfo.HasLocked(unit) : singleTargetStateInfo.target == unit);
}

std::string FighterMissileSystem::TargetName() const {
  return singleTargetStateInfo.target ? singleTargetStateInfo.target->Name() : std::string();
}

float FighterMissileSystem::AimDistance(const SceneObject& unit) const {
  return Distance(aimSystemTransform->Position(), unit.Position());
}

bool FighterMissileSystem::IsInCone(const SceneObject& unit) const {
  // The angle is measured to either side of the forward axis, hence the half: a field of view of
  // 60 accepts a unit up to and including 30 off the axis.
  return Angle(unit.Position() - aimSystemTransform->Position(), aimSystemTransform->Forward()) <=
         fieldOfView / 2;
}

bool FighterMissileSystem::IsInSight(const SceneObject& unit) const {
  return IsInCone(unit) && AimDistance(unit) <= sightViewDistance;
}

bool FighterMissileSystem::IsInSuperSight(const SceneObject& unit) const {
  return AimDistance(unit) <= _superMissileSightViewDistance;
}

// Results follow the order of the tags and, within a tag, the order of the search. The target
// indices are positions in such a list, so they mean something only against the current one.
FighterMissileSystem::Units FighterMissileSystem::FindUnits(
    const List<std::string>& tags, bool (FighterMissileSystem::*test)(const SceneObject&) const) {
  Units found;
  for (const std::string& tag : tags) {
    for (const Ref<SceneObject>& unit : FindAllWithTag(tag)) {
      // The jet may carry one of the searched tags itself, and must not become its own target or
      // ally.
      if (unit == &Owner()) continue;
      if ((this->*test)(*unit)) {
        found.push_back(unit);
      } else {
        ClearObjectCorrespondingUIItem(unit);
      }
    }
  }
  return found;
}

void FighterMissileSystem::LookAround() {
  m_AllyInSightViewList = FindUnits(allyTagArray, &FighterMissileSystem::IsInSight);
  m_TargetInSightViewList = FindUnits(targetTagArray, &FighterMissileSystem::IsInSight);
}

void FighterMissileSystem::AimSingleTarget() {
  LookAround();
  SingleTargetStateInfo& aim = singleTargetStateInfo;
  if (m_TargetInSightViewList.empty()) {
    // Clears the whole state, the target index included. The checks below still run on the cleared
    // state.
    aim = {};
  } else if (!aim.isSelectTarget) {
    aim.Select(m_TargetInSightViewList);
  }

  // Each condition tests for a live unit before dereferencing the target. With a sight distance of
  // 5000 and an attack distance of 3000, a target in the cone at 2000 is in range and keeps any
  // lock, one at 4000 stays selected but loses its lock, and one at 6000 is given up. Being in
  // range does not lock: that waits for the cursor.
  if (IsLiveUnit(aim.target) && IsInCone(*aim.target) && AimDistance(*aim.target) <= attackViewDistance) {
    aim.isTargetInAttackRange = true;
  } else if (IsLiveUnit(aim.target) && IsInSight(*aim.target)) {
    aim.isTargetInAttackRange = aim.isTargetLocked = false;
    PlayTargetLockedSound(false);
  } else {
    UnlockSingleTarget();
  }
  AttackTargetEvent.Invoke(aim.target);
}

void FighterMissileSystem::UpdateSuperMissileTargetList(List<Ref<SceneObject>>& list,
                                                        const List<std::string>& tags) {
  list = FindUnits(tags, &FighterMissileSystem::IsInSuperSight);
}

// A super missile needs no lock, and finds a target that is behind the jet.
void FighterMissileSystem::AimSuperMissileTarget() {
  UpdateSuperMissileTargetList(_superMissleTargetInSightViewList, targetTagArray);
  SingleTargetStateInfo& aim = _superMissileTargetStateInfo;
  if (_superMissleTargetInSightViewList.empty()) {
    UnlockSuperMissileTarget();
    aim.currentTargetIndex = 0;
    return;
  }
  aim.Select(_superMissleTargetInSightViewList);
  // Both flags are set as soon as there is a target, with no cursor flight to wait for.
  aim.isTargetInAttackRange = aim.isTargetLocked = true;
}

void FighterMissileSystem::AimMultiTarget() {
  LookAround();
  m_TargetInAttackViewList = m_TargetInSightViewList;
  // A unit at exactly the attack distance stays, which matches the single-target check.
  std::erase_if(m_TargetInAttackViewList,
                [this](Ref<SceneObject> unit) { return AimDistance(*unit) > attackViewDistance; });

  Units targets = PickSalvoTargets();
  // Measured from the jet itself, while sight and attack range are measured from
  // aimSystemTransform. It is taken before the sort, so a tie is settled by the order of picking.
  const Ref<SceneObject> furthest = Furthest(targets, Owner().Position());
  if (sortTargetList) {
    std::ranges::stable_sort(
        targets, [this](Ref<SceneObject> a, Ref<SceneObject> b) { return SortByAnchoredPos_X(a, b) < 0; });
  }

  MultiTargetStateInfo& aim = multiTargetStateInfo;
  if (!targets.empty()) {
    // PickSalvoTargets returns either nothing or one unit for each entry, so the index stays
    // within the array. Only newTarget is written; the cursor step compares it with currentTarget
    // and releases a lock that no longer fits.
    for (int i = 0; i < targets.Count(); ++i) aim.targetStateInfoArray[i].newTarget = targets[i];
    aim.isAllNewTargetNull = false;
  } else if (!aim.isAllNewTargetNull) {
    UnLockMultiTarget();
    aim.selectTargetStartIndex = 0;
  }
  AttackTargetEvent.Invoke(furthest);
}

// With fewer targets than mounts, several missiles go to one target.
FighterMissileSystem::Units FighterMissileSystem::PickSalvoTargets() {
  Units targets;
  const int inRange = m_TargetInAttackViewList.Count();
  if (inRange == 0) return targets;
  // The wrapped value is also stored back, because the list may have shrunk since the last switch
  // of target. The return above keeps the divisor from being zero.
  const int first = multiTargetStateInfo.selectTargetStartIndex %= inRange;
  for (int i = 0; i < multiTargetStateInfo.targetStateInfoArray.Count(); ++i) {
    // With three units in range, four entries and a start of 2, the picks are units 2, 0, 1 and 2
    // again.
    targets.push_back(m_TargetInAttackViewList[(first + i) % inRange]);
  }
  return targets;
}

int FighterMissileSystem::SortByAnchoredPos_X(Ref<SceneObject> a, Ref<SceneObject> b) const {
  const float left = m_AimSystemHUDInfo.PanelPoint(*a).x, right = m_AimSystemHUDInfo.PanelPoint(*b).x;
  // Compares instead of returning the difference, which would be cut to an integer: points 0.4
  // apart would count as equal.
  return left < right ? -1 : right < left ? 1 : 0;
}

void FighterMissileSystem::ClearInvalidTargetAndUIItemInDictionary() {
  // BeginPass does the recycling once, before the loop; the loop only writes one log line for each
  // marker recycled.
  for (int recycled = m_AimSystemHUDInfo.BeginPass(); recycled > 0; --recycled) {
    ExtensionMethods::DebugLog(*this, "ClearInvalidTargetAndUIItemInDictionary() Recycle", Colors::Grey);
  }
}

void FighterMissileSystem::ClearObjectCorrespondingUIItem(Ref<SceneObject> object) {
  m_AimSystemHUDInfo.markers.Remove(object);
}

void FighterMissileSystem::DrawObjectCorrespondingUIItemOnScreen(Ref<SceneObject> object, std::string label,
                                                                 std::string name, Color labelColor,
                                                                 AimSystemHUDInfo::UISpriteItem spriteItem,
                                                                 bool flash, int health, int maxHealth,
                                                                 float distance) {
  m_AimSystemHUDInfo.DrawObjectCorrespondingUIItemOnScreen(object, label, name, labelColor, spriteItem, flash,
                                                           health, maxHealth, distance);
}

void FighterMissileSystem::UpdateUIItem(Ref<Texture> sprite, std::string label, std::string name,
                                        Color spriteColor, Color labelColor, Vec2 panelPoint,
                                        Ref<SceneObject> marker, float distance, int health, int maxHealth) {
  m_AimSystemHUDInfo.UpdateUIItem(sprite, label, name, spriteColor, labelColor, panelPoint, *marker, distance,
                                  health, maxHealth);
}

void FighterMissileSystem::DrawAllies() {
  // Both drawing functions begin with DrawAllies, so stale markers are cleared here before either
  // of them draws a unit.
  ClearInvalidTargetAndUIItemInDictionary();
  AimSystemHUDInfo& hud = m_AimSystemHUDInfo;
  for (const Ref<SceneObject>& ally : m_AllyInSightViewList) {
    if (!IsLiveUnit(ally)) continue;
    hud.DrawObjectCorrespondingUIItemOnScreen(ally, hud.allyUILabelName, ally->Name(), hud.allyUILabelColor,
                                              hud.allyUISpriteItem, false, 0, 0, 0);
  }
}

void FighterMissileSystem::DrawTarget(Ref<SceneObject> unit, const AimSystemHUDInfo::UISpriteItem& look,
                                      bool flash, int health, int maxHealth, float distance) {
  AimSystemHUDInfo& hud = m_AimSystemHUDInfo;
  hud.DrawObjectCorrespondingUIItemOnScreen(unit, hud.targetUILabelName, unit->Name(), hud.targetUILabelColor,
                                            look, flash, health, maxHealth, distance);
}

void FighterMissileSystem::DrawAimSingleTargetUI() {
  DrawAllies();
  // The cursor moves before the units are drawn, so a lock gained in this call already shows in
  // the target's marker.
  DrawAimSingleTargetProcessCursorUI();
  for (const Ref<SceneObject>& unit : m_TargetInSightViewList) {
    if (!IsLiveUnit(unit)) continue;
    // Health is looked up for the selected target alone. If that target has no LifeSystem, it is
    // drawn like an unselected one.
    const Ref<LifeSystem> life =
        unit == singleTargetStateInfo.target ? unit->GetComponent<LifeSystem>() : nullptr;
    if (life) {
      DrawSelectedTarget(life->LifeCurrent(), life->LifeMax());
    } else {
      DrawTarget(unit, m_AimSystemHUDInfo.targetUISpriteItem);
    }
  }
}

void FighterMissileSystem::DrawSelectedTarget(int health, int maxHealth) {
  AimSystemHUDInfo& hud = m_AimSystemHUDInfo;
  const SingleTargetStateInfo& aim = singleTargetStateInfo;
  // Until both flags hold, the selected target keeps the ordinary sprite and flashes; once locked
  // it gets the locked sprite and stops flashing.
  const bool locked = aim.isTargetInAttackRange && aim.isTargetLocked;
  DrawTarget(aim.target,
             locked ? hud.aimSingleTargetHUDInfo.targetLockedUISpriteItem : hud.targetUISpriteItem, !locked,
             health, maxHealth, Distance(Owner().Position(), aim.target->Position()));
}

void FighterMissileSystem::DrawAimSingleTargetProcessCursorUI() {
  const AimSystemHUDInfo::LockCursor& cursor = m_AimSystemHUDInfo.aimSingleTargetHUDInfo;
  SingleTargetStateInfo& aim = singleTargetStateInfo;
  if (!IsLiveUnit(aim.target) || !aim.isTargetInAttackRange || aim.isTargetLocked) return cursor.Reset();

  // Asked before FlyTo, while the cursor is still hidden, so the tutorial is tied to the start of
  // a flight.
  if (!cursor.IsShown() && _controlsHandler) _controlsHandler->ShowControlsTutorial();
  // The cursor usually needs several calls to arrive, and the target's panel point is taken anew
  // for each, so it follows a moving target.
  if (!cursor.FlyTo(m_AimSystemHUDInfo.PanelPoint(*aim.target))) return;
  aim.isTargetLocked = true;
  PlayTargetLockedSound(true);
  cursor.Reset();
}

void FighterMissileSystem::DrawAimMultiTargetUI() {
  DrawAllies();
  DrawAimMultiTargetProcessCursorUI();
  AimSystemHUDInfo& hud = m_AimSystemHUDInfo;
  for (const Ref<SceneObject>& unit : m_TargetInSightViewList) {
    if (!IsLiveUnit(unit)) continue;
    const bool locked = multiTargetStateInfo.HasLocked(unit);
    DrawTarget(unit, locked ? hud.aimMultiTargetHUDInfo.targetLockedUISpriteItem : hud.targetUISpriteItem);
  }
  const int locks = SalvoLocks();
  // The sound needs a full salvo: with four entries, three locks stay silent. The test for more
  // than zero keeps it off when there are no entries, where 0 would equal 0.
  PlayTargetLockedSound(locks > 0 && locks == multiTargetStateInfo.targetStateInfoArray.Count());
  hud.ShowLocks(locks);
}

void FighterMissileSystem::DrawAimMultiTargetProcessCursorUI() {
  const AimSystemHUDInfo::LockCursor& cursor = m_AimSystemHUDInfo.aimMultiTargetHUDInfo;
  MultiTargetStateInfo& aim = multiTargetStateInfo;
  if (aim.isAllNewTargetNull) return cursor.Reset();

  aim.ReleaseReassigned();
  // One entry is handled per call, so the salvo's locks are gained one after another with a single
  // cursor.
  MultiTargetStateInfo::TargetStateInfo& entry = aim.targetStateInfoArray[aim.currentIndex];
  if (entry.isLockedCurrentTarget) {
    if (entry.currentTarget == entry.newTarget) return aim.Advance();
    // The entry was given another unit, so its lock is dropped without advancing. The next call
    // finds it unlocked and goes through KeepLocking.
    entry.isLockedCurrentTarget = entry.isLockingCurrentTarget = false;
  } else if (!entry.KeepLocking()) {
    cursor.Reset();
  } else if (cursor.FlyTo(m_AimSystemHUDInfo.PanelPoint(*entry.currentTarget))) {
    entry.isLockedCurrentTarget = true;
    entry.isLockingCurrentTarget = false;
    cursor.Reset();
    // Moves on only after a lock is gained; a cursor still in flight leaves the same entry current
    // for the next call.
    aim.Advance();
  }
}

}  // namespace zelmar
