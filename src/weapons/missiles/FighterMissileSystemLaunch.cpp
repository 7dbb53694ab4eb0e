/*
 * Moves missiles from the pool to the mounts and from the mounts into flight. Launches end in
 * Fire, which empties a mount and lowers the stock; Reload then counts the mount's timer down and
 * calls LoadMount. Basic and super missiles leave one at a time and reload as a set once the last
 * mount has fired, while multi missiles leave as a salvo and reload mount by mount. A basic
 * missile can also go by way of an animation, whose event does the actual launch.
 */
#include "engine/animation/Tweens.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "flight/animation/FighterAnimationSystem.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "weapons/missiles/FighterMissileSystem.h"
#include "weapons/missiles/Missile.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

// The missiles of a salvo leave at random moments within this time, not all in one frame.
constexpr float kSalvoSpreadSeconds = 0.3f;

void ShowReload(const ClsAmmoUI& button, float progress) {
  if (button.ImgRefill) button.ImgRefill->SetFillAmount(progress);
}

void EnableFire(const ClsAmmoUI& button, bool enable) {
  if (button.BtnFire) button.BtnFire->interactable = enable;
}

}  // namespace

void MissileInfo::ShowState(float fill) const {
  if (stateImage) stateImage->SetFillAmount(fill);
}

// The first mounts are loaded as far as the stock goes: with 1 missile and 2 mounts, mount 0 is
// loaded and mount 1 is shown empty.
void FighterMissileSystem::SetUpMounts(const Family& family) {
  ShowReload(family.button, 1);
  EnableFire(family.button, true);
  PoolOf(family.missile);
  for (int i = 0; i < family.mounts.Count(); ++i) {
    family.mounts[i].ShowState(0);
    if (i < family.count) LoadMount(family, i);
  }
}

// A kind that is neither basic nor multi is loaded as a super missile.
void FighterMissileSystem::LoadMount(const Family& family, int mount) {
  switch (family.kind) {
    case EnmAmmoTypes::BasicMissile: return LoadGeneralMissile(mount);
    case EnmAmmoTypes::MultiMissile: return LoadSpecialMissile(mount);
    default: return LoadSuperMissile(mount);
  }
}

void FighterMissileSystem::LoadGeneralMissile(int mount) { Load(General(), generalMissileInfoArray[mount]); }

void FighterMissileSystem::LoadSpecialMissile(int mount) { Load(Multi(), specialMissileInfoArray[mount]); }

void FighterMissileSystem::LoadSuperMissile(int mount) {
  ExtensionMethods::DebugLog(*this, fmt::format("LoadSuperMissile() 1.  missileIndex:  {}", mount),
                             Colors::Grey);
  Load(Super(), _superMissileInfoArray[mount]);
}

bool FighterMissileSystem::IfGeneralMissileHasBeenLoaded(int mount) const {
  return generalMissileInfoArray[mount].IsLoaded();
}

bool FighterMissileSystem::IfSpecialMissileHasBeenLoaded(int mount) const {
  return specialMissileInfoArray[mount].IsLoaded();
}

bool FighterMissileSystem::IsSuperMissileHasBeenLoaded(int mount) const {
  return _superMissileInfoArray[mount].IsLoaded();
}

// A mount that still holds its missile keeps it and just has its state reset, so a repeated call
// spawns no second one. The template must carry a Missile component, because the result is used at
// once.
void FighterMissileSystem::Load(const Family& family, MissileInfo& mount) {
  if (!mount.IsLoaded()) {
    const SceneObject& point = *mount.mountPoint;
    mount.MissileObject =
        SpawnPooled(family.missile, point.Position(), point.Rotation())->GetComponent<Missile>();
    mount.MissileObject->Load(Owner(), mount.mountPoint);
  }
  mount.spent = false;
  mount.ReloadTimer = 0;
  mount.ShowState(1);
}

// Takes one frame's time off the timers, so it has to be called once a frame.
void FighterMissileSystem::Reload(const Family& family) {
  for (int i = 0; i < family.mounts.Count(); ++i) {
    MissileInfo& mount = family.mounts[i];
    if (!mount.IsEmpty() || !mount.CanReload) continue;
    const bool waiting = mount.ReloadTimer > 0;
    // A super missile's button is never off for a reload, but the tutorial may have it off.
    if (family.kind != EnmAmmoTypes::SuperMissile) EnableFire(family.button, !waiting);
    if (waiting) {
      mount.ReloadTimer -= Time::Delta();
      // With a reload of 4 seconds and 1 second left, the bar stands at 0.75. A reload time of 0
      // never gets here, since its timer does not rise above 0.
      const float progress = 1 - mount.ReloadTimer / family.reloadSeconds;
      mount.ShowState(progress);
      ShowReload(family.button, progress);
    } else {
      // Reached on the call after the timer has run out, or at once if no wait was set.
      LoadMount(family, i);
    }
  }
}

// Returns false and changes nothing if the stock or the mount is empty. A null target is allowed,
// and the missile then flies straight on.
bool FighterMissileSystem::Fire(const Family& family, MissileInfo& mount, Ref<SceneObject> target) {
  if (family.count <= 0 || !mount.IsLoaded()) return false;
  // The mount lets go of the missile before the launch, so it no longer counts as loaded from here
  // on.
  std::exchange(mount.MissileObject, {})->Launch(m_Fighter.Velocity(), target);
  SetCount(family, family.count - 1);
  // Comes after SetCount so that the lowered number is the one saved.
  if (family.kind == EnmAmmoTypes::SuperMissile) StoreSuperMissiles();
  return true;
}

void FighterMissileSystem::LaunchMissile() {
  if (m_AimMode == AimMode::SingleTarget) {
    return LaunchNextOfPair(General(), m_GeneralMissileIndex, singleTargetStateInfo.LockedTarget());
  }
  // The salvo is ordered even so, but Fire refuses its launches for as long as the stock is empty.
  if (m_SpecialMissileCurrentNum <= 0) ShowWatchAdPnl(EnmAmmoTypes::MultiMissile);
  OrderSalvo();
}

// An empty stock is offered a refill at once; a loaded mount then also says which it is.
void FighterMissileSystem::LaunchSuperMissile() {
  const Family family = Super();
  if (family.mounts.empty()) return;
  if (family.count <= 0) ShowWatchAdPnl(family.kind);
  // An empty mount leaves the index alone, so the next call tries the same mount again.
  if (!family.mounts[_superMissileIndex].IsLoaded()) return;
  LaunchSuperMissile(_superMissileIndex, _superMissileTargetStateInfo.LockedTarget());
  _superMissileIndex = (_superMissileIndex + 1) % family.mounts.Count();
}

void FighterMissileSystem::LaunchSuperMissile(int mount, Ref<SceneObject> target) {
  ExtensionMethods::DebugLog(*this, fmt::format("LaunchSuperMissile(,). Index is {}", mount), Colors::Grey);
  if (_superMissileCurCount <= 0) return ShowWatchAdPnl(EnmAmmoTypes::SuperMissile);
  LaunchOfPair(Super(), mount, target);
}

void FighterMissileSystem::LaunchGeneralMissile(int mount, Ref<SceneObject> target) {
  if (m_GeneraMissileCurrentNum <= 0) ShowWatchAdPnl(EnmAmmoTypes::BasicMissile);
  if (m_GeneraMissileCurrentNum > 0) LaunchOfPair(General(), mount, target);
}

// The test for mounts comes first, as it guards the index into them.
bool FighterMissileSystem::IsLoaded(const Family& family, int mount) {
  return !family.mounts.empty() && family.count > 0 && family.mounts[mount].IsLoaded();
}

// More than a question: an empty stock brings up the ad offer. A family without mounts gets no
// offer.
bool FighterMissileSystem::IsReady(const Family& family, int mount) {
  if (!family.mounts.empty() && family.count <= 0) ShowWatchAdPnl(family.kind);
  return IsLoaded(family, mount);
}

// The index belongs to the caller and moves on after the launch: with 2 mounts it runs 0, 1, 0.
void FighterMissileSystem::LaunchNextOfPair(const Family& family, int& nextMount, Ref<SceneObject> target) {
  if (!IsReady(family, nextMount)) return;
  LaunchOfPair(family, nextMount, target);
  nextMount = (nextMount + 1) % family.mounts.Count();
}

// The first mount waits for the second, and then both reload together.
void FighterMissileSystem::LaunchOfPair(const Family& family, int mount, Ref<SceneObject> target) {
  if (!Fire(family, family.mounts[mount], target)) return;
  family.mounts[mount].spent = true;
  // If this was the last missile in stock, the mounts stay spent until a refill.
  if (mount != family.mounts.Count() - 1 || family.count <= 0) return;

  family.mounts[mount].ShowState(0);
  for (int i = 0; i < family.mounts.Count(); ++i) {
    family.mounts[i].spent = false;
    family.mounts[i].ReloadTimer = family.reloadSeconds;
    // With 2 mounts and 3 in stock, the two shots leave 1. Mount 0 may reload (0 < 1) and mount 1
    // may not (1 < 1 fails).
    family.mounts[i].CanReload = i < family.count;
  }
}

void FighterMissileSystem::LaunchMissile_Animation() {
  if (m_AimMode == AimMode::SingleTarget) return LaunchGeneralMissile_Animation();
  LaunchSpecialMissile_Animation();
}

// Nothing is fired or remembered while the door state is false; the order has to be given again.
void FighterMissileSystem::LaunchSpecialMissile_Animation() {
  if (m_FighterAnimationSystem->GetSpecialMissileDoor_State()) OrderSalvo();
}

// Nothing in the game fires super missiles as a salvo; designers may.
void FighterMissileSystem::LaunchSuperMissile_Animation() { LaunchSpecialMissile_Animation(); }

void FighterMissileSystem::LaunchGeneralMissile_Animation() {
  if (!IsReady(General(), m_GeneralMissileIndex)) return;
  // A mount whose launch animation is already under way is not started twice, and the index stays.
  if (m_FighterAnimationSystem->GetLaunchGeneralMissile_State(m_GeneralMissileIndex)) return;
  m_FighterAnimationSystem->LaunchGeneralMissile_Animation(m_GeneralMissileIndex);
  // Moves on here and not in the event, which is given its mount as a number.
  m_GeneralMissileIndex = (m_GeneralMissileIndex + 1) % generalMissileInfoArray.Count();
}

// The target is the one locked when the event comes, not the one at the start of the animation.
void FighterMissileSystem::LaunchGeneralMissileAnimationEvent(int mount) {
  LaunchGeneralMissile(mount, singleTargetStateInfo.LockedTarget());
}

// The targets are settled now. The missiles leave by the real clock, even if the game is paused meanwhile.
void FighterMissileSystem::OrderSalvo() {
  // Entry and mount share one number, so there must be no more entries than mounts.
  for (int mount = 0; mount < multiTargetStateInfo.targetStateInfoArray.Count(); ++mount) {
    const MultiTargetStateInfo::TargetStateInfo& entry = multiTargetStateInfo.targetStateInfoArray[mount];
    const Ref<SceneObject> target = entry.isLockedCurrentTarget ? entry.currentTarget : nullptr;
    // Mount and target are captured by value, since the call comes after this loop has ended.
    const Callback<> launch{this, [this, mount, target] { LaunchSpecialMissile(mount, target); }};
    TweenCall(Random().Range(0.0f, kSalvoSpreadSeconds), launch).InRealTime();
  }
}

void FighterMissileSystem::LaunchSpecialMissile(int mount, Ref<SceneObject> target) {
  const Family family = Multi();
  MissileInfo& info = family.mounts[mount];
  // Checked at the moment of launch, as stock and mount may have changed since the salvo was
  // ordered.
  if (!Fire(family, info, target)) return;
  info.ShowState(0);
  info.ReloadTimer = family.reloadSeconds;
  // The count takes in the missiles that are still on the other mounts.
  info.CanReload = family.count >= family.mounts.Count();
}

}  // namespace zelmar
