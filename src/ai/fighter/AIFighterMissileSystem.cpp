/*
 * Keeps missiles on a fighter's mounts, launches them and refills the mounts from a limited or
 * endless stock. ResetSettings empties the mounts, takes the pool and loads what the stock allows;
 * LaunchMissile then frees a mount and starts its timer, and OnFrame counts that down and calls
 * LoadMissile. OnPhysicsStep measures the velocity that LaunchMissile passes on. For a limited
 * stock, m_MissileCurrentNum counts the missiles not yet launched, so loading leaves it alone and
 * a launch lowers it.
 */
#include "ai/fighter/AIFighterMissileSystem.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/run/Temp.h"
#include "missions/managers/GameManager.h"
#include "platform/Log.h"
#include "weapons/flares/FighterFlaresSystem.h"
#include "weapons/missiles/Missile.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

bool IsCampaignLevel(int number) {
  // Without a GameManager no level matches, so the full damage applies.
  const auto game = GameManager::Instance;
  return game && game->selectedMode == zModes::Campaign && game->LevelNumber() == number;
}

// Two levels with many attackers are made more forgiving.
int MissileDamage(AIDifficultyMode difficulty) {
  switch (difficulty) {
    case AIDifficultyMode::Easy: return 500;
    case AIDifficultyMode::Medium: return IsCampaignLevel(7) ? 750 : 1500;
    case AIDifficultyMode::Hard: return 3000;
    default: return IsCampaignLevel(10) ? 2500 : 3000;
  }
}

}  // namespace

void AIFighterMissileSystem::MissileInfo::Describe(TypeInfo<MissileInfo>& type) {
  // Only the mount point is described; the other members are running state, which loading,
  // launching and unloading set.
  type.Field("mountPoint", &MissileInfo::mountPoint);
}

void AIFighterMissileSystem::Describe(TypeInfo<AIFighterMissileSystem>& type) {
  using Self = AIFighterMissileSystem;
  type.Field("_isFiringAllowed", &Self::_isFiringAllowed)
      .Field("missileInfoArray", &Self::missileInfoArray)
      .Field("missileTemplate", &Self::missileTemplate)
      .Field("missileInfinite", &Self::missileInfinite)
      .Field("missileNum", &Self::missileNum)
      .Field("missileReloadTime", &Self::missileReloadTime)
      .ReadOnly("MissilesLeft", &Self::MissilesLeft)
      .ReadOnly("IsFiringAllowed", &Self::IsFiringAllowed)
      .Operation("IfMissileHasBeenLoaded", &Self::IfMissileHasBeenLoaded)
      .Operation("LaunchMissile", &Self::LaunchMissile);
}

// The damage goes to the template, so the missiles that the pool has made by now keep what it had before.
void AIFighterMissileSystem::OnStart() {
  // This runs ResetSettings and sets the flag without which a later enabling would not reset the
  // system.
  ReusableSystem::OnStart();
  if (Temp::IsGameplayScene()) m_PlayerFlares = FindComponent<FighterFlaresSystem>();
  aIFighterCenterControlSystem = Owner().GetComponent<AIFighterCenterControlSystem>();
  if (aIFighterCenterControlSystem && missileTemplate) {
    missileTemplate.As<Missile>()->hitAttackTargetDamage =
        MissileDamage(aIFighterCenterControlSystem->difficultyMode);
  }
}

void AIFighterMissileSystem::ResetSettings() {
  // Has to come before loading, which would otherwise overwrite the reference to a missile still
  // on its mount.
  for (MissileInfo& mount : missileInfoArray) UnloadMissile(mount);
  m_MissileCurrentNum = std::max(missileNum, 0);
  m_MissilePool = PoolOf(missileTemplate);
  for (int i = 0; i < missileInfoArray.Count(); ++i) {
    if (missileInfinite || i < m_MissileCurrentNum) LoadMissile(missileInfoArray[i]);
  }
  // Without this, the next physics step would take the jump to the new starting place for speed.
  m_FighterPreviousFramePos = Owner().Position();
}

void AIFighterMissileSystem::OnPhysicsStep() {
  if (Time::Delta() > 0)
    m_FighterCurrentVelocity = (Owner().Position() - m_FighterPreviousFramePos) / Time::Delta();
  m_FighterPreviousFramePos = Owner().Position();
}

void AIFighterMissileSystem::OnFrame() {
  for (MissileInfo& mount : missileInfoArray) {
    if (mount.MissileObject || !mount.CanReload) continue;
    if (mount.ReloadTimer > 0) {
      mount.ReloadTimer -= Time::Delta();
    } else {
      LoadMissile(mount);
    }
  }
}

bool AIFighterMissileSystem::IfMissileHasBeenLoaded(int missileIndex) const {
  return bool(missileInfoArray[missileIndex].MissileObject);
}

std::optional<int> AIFighterMissileSystem::FirstLoadedMount() const {
  for (int i = 0; i < missileInfoArray.Count(); ++i) {
    if (IfMissileHasBeenLoaded(i)) return i;
  }
  return std::nullopt;
}

void AIFighterMissileSystem::LaunchMissile(int missileIndex, Ref<SceneObject> target) {
  if (!_isFiringAllowed || !IfMissileHasBeenLoaded(missileIndex)) return;
  // While flares are out the missile goes for the flare, whatever target the caller chose.
  if (m_PlayerFlares && m_PlayerFlares->flaresLaunched) target = m_PlayerFlares->flare;

  MissileInfo& mount = missileInfoArray[missileIndex];
  std::exchange(mount.MissileObject, {})->Launch(m_FighterCurrentVelocity, target);
  mount.ReloadTimer = missileReloadTime;
  // Tested before the count drops, so it still includes this missile. With 4 mounts and 6
  // missiles, the launches at 6 and 5 allow a reload and the one at 4 does not: 4 loaded at first
  // and 2 reloaded make 6.
  mount.CanReload = missileInfinite || m_MissileCurrentNum > missileInfoArray.Count();
  --m_MissileCurrentNum;
}

void AIFighterMissileSystem::LoadMissile(MissileInfo& mount) {
  try {
    SceneObject& point = *mount.mountPoint;
    // If the spawning throws, the mount stays empty, and OnFrame tries again on the next frame if
    // CanReload is set.
    mount.MissileObject =
        m_MissilePool->SpawnPoolItem(point.Position(), point.Rotation())->GetComponent<Missile>();
    mount.MissileObject->Load(Owner(), point);
    mount.ReloadTimer = 0;
  } catch (const std::exception&) {
    LogError("Problem in LoadMissile, AIFighterMissileSystem");
  }
}

// An empty mount forgets its reload too, or it would add a missile to the new life's stock.
void AIFighterMissileSystem::UnloadMissile(MissileInfo& mount) {
  if (mount.MissileObject) {
    mount.MissileObject->ResetCollisionDetectLayer();
    mount.MissileObject->Recycle();
  }
  mount = {.mountPoint = mount.mountPoint};
}

}  // namespace zelmar
