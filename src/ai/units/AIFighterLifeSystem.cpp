/*
 * Keeps a unit's life and turns damage into visible stages and, at zero, into a single death.
 * Contacts and direct calls both arrive at ReduceLife, which checks that the unit can be harmed,
 * switches on the stages now due and calls Die. ResetSettings undoes all this for the next flight:
 * it refills life, clears the stages and fetches the effect pools. IsNpcResetDone keeps a reset
 * made by ResetLifeToMax from being repeated until the unit is disabled.
 */
#include "ai/units/AIFighterLifeSystem.h"

#include "ai/turrets/Gunvard_Turret.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "flight/display/EnemyDestroyed.h"
#include "framework/calls/Colors.h"
#include "framework/calls/StaticMethods.h"
#include "framework/run/Is.h"
#include "missions/flow/MissionManager.h"
#include "missions/objectives/SpawnSequencer.h"
#include "progress/audio/SO_AudioClips.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {
/// The component of the object that is named like its class, if there is one.
template <class T>
Ref<T> FindOnNamesake() {
  // The link is by name alone: renaming the class or the scene object makes this return null, and
  // callers have to test for that.
  const Ref<SceneObject> object = FindObject(ShortName(typeid(T)));
  return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

void AIFighterLifeSystem::DamageEffectInfo::Describe(TypeInfo<DamageEffectInfo>& type) {
  type.Field("triggerLife", &DamageEffectInfo::triggerLife)
      .Field("effect", &DamageEffectInfo::effect)
      .Field("triggerLock", &DamageEffectInfo::triggerLock);
}

// `LifeCurrent` is registered with its getter and setter, not as a plain field, so writing a value
// above 0 through it also clears `m_Dead`.
void AIFighterLifeSystem::Describe(TypeInfo<AIFighterLifeSystem>& type) {
  using Self = AIFighterLifeSystem;
  type.Field("lifeMax", &Self::lifeMax)
      .Field("collideLossPercent", &Self::collideLossPercent)
      .Field("collideLossLayerMask", &Self::collideLossLayerMask)
      .Field("_resetOnEnable", &Self::_resetOnEnable)
      .Field("lifeUpdated", &Self::lifeUpdated)
      .Field("_isDebugImmortal", &Self::_isDebugImmortal)
      .Field("_canOnlyBeDestroyedAfterAllTargetsAreDestroyed",
             &Self::_canOnlyBeDestroyedAfterAllTargetsAreDestroyed)
      .Field("_myColliders", &Self::_myColliders)
      .Field("_onDeath", &Self::_onDeath)
      .Field("_triggerMissionSuccess", &Self::_triggerMissionSuccess)
      .Field("_deactivateAllEnemiesOnDeath", &Self::_deactivateAllEnemiesOnDeath)
      .Field("_showEnemyDestroyedUI", &Self::_showEnemyDestroyedUI)
      .Field("_destroyAfterDelay", &Self::_destroyAfterDelay)
      .Field("_delayBeforeDestroy", &Self::_delayBeforeDestroy)
      .Field("_soEnemyShotDownAudioClips", &Self::_soEnemyShotDownAudioClips)
      .Field("_underAttackWarningCooldownTime", &Self::_underAttackWarningCooldownTime)
      .Field("damageEffectInfos", &Self::damageEffectInfos)
      .Field("unitDieEffect", &Self::unitDieEffect)
      .Field("_unitDestroyEffect", &Self::_unitDestroyEffect)
      .Field("deathEventFromSpawner", &Self::deathEventFromSpawner)
      .Field("deathEventFromSelf", &Self::deathEventFromSelf)
      .Transient("LifeCurrent", &Self::LifeCurrent, &Self::SetLifeCurrent)
      .Operation("AddLife", &Self::AddLife)
      .Operation("ReduceLife", &Self::ReduceLife)
      .Operation("DestroyJet", &Self::DestroyJet)
      .Operation("ResetLifeToMax", &Self::ResetLifeToMax)
      .Operation("ToggleColliders", &Self::ToggleColliders)
      .Operation("GetMyColliders", &Self::GetMyColliders)
      .Operation("PlayUnitDieEffect", &Self::PlayUnitDieEffect)
      .Operation("PlayUnitDestroyEffect", &Self::PlayUnitDestroyEffect)
      .Operation("CheckForAllEnemyDeactivation", &Self::CheckForAllEnemyDeactivation);
}

void AIFighterLifeSystem::OnEnable() {
  // This does not set `IsNpcResetDone`, so the first ResetLifeToMax after it still refills, with a
  // `lifeMax` changed in the meantime.
  if (_resetOnEnable) ResetSettings();
}

void AIFighterLifeSystem::OnStart() {
  spawnSequencer = Owner().GetComponentInParents<SpawnSequencer>();
  enemyDestroyed = FindOnNamesake<EnemyDestroyed>();
  missionManager = FindOnNamesake<MissionManager>();
  // Until this count is taken it is 0, and DamageStages returns an empty span.
  _damageEffectInfosLength = damageEffectInfos.Count();
  m_HasBeenInit = true;
}

void AIFighterLifeSystem::OnDisable() {
  IsNpcResetDone = false;
  if (!IsNamed({"Enemy"})) return;
  m_HasBeenInit = false;
  lifeUpdated = false;
}

// The managers go on calling this for the newest fighter of a spawner, in its pool too: there it gives the
// fighter its level's life for its next flight, which its enabling then keeps.
void AIFighterLifeSystem::ResetLifeToMax() {
  ResetSettings();
  IsNpcResetDone = true;
}

void AIFighterLifeSystem::ResetSettings() {
  if (IsNpcResetDone) return;
  lifeUpdated = true;
  SetLifeCurrent(lifeMax);
  for (DamageEffectInfo& stage : DamageStages()) {
    if (stage.effect) stage.effect->SetActive(false);
    stage.triggerLock = false;
  }
  m_UnitDieEffectPool = PoolOf(unitDieEffect);
  _unitDestroyEffectPool = PoolOf(_unitDestroyEffect);
  StaticMethods::DebugLog(
      fmt::format("{}: AIFIghterLifeSystem.ResetSettings() m_LifeCurrent: {}, lifeMax: {}", Name(),
                  m_LifeCurrent, lifeMax),
      Colors::Grey);
}

void AIFighterLifeSystem::SetLifeCurrent(int life) {
  // No limit is applied here, and a value of 0 or less does not run the death steps: only
  // ReduceLife does that. A value above 0 brings a dead unit back.
  m_LifeCurrent = life;
  if (life > 0) m_Dead = false;
}

// With a `lifeMax` of 100, adding 50 to 80 gives 100. Adding to a dead unit revives it.
void AIFighterLifeSystem::AddLife(int life) { SetLifeCurrent(std::min(m_LifeCurrent + life, lifeMax)); }

void AIFighterLifeSystem::ReduceLife(EnmDeathCauses /*cause*/, int life) {
  if (m_Dead || IsInvulnerable()) return;
  m_LifeCurrent -= life;
  // Comes before the death check so that a fatal hit shows its stages too. With 10 life left and a
  // loss of 30, they are compared with -20, and only then is life put back to 0.
  ShowDamage();
  if (m_LifeCurrent > 0) return;
  m_LifeCurrent = 0;
  // Set before Die, so that a ReduceLife called by something the death sets off returns at once
  // and the unit cannot die twice.
  m_Dead = true;
  Die();
}

bool AIFighterLifeSystem::IsInvulnerable() const {
  // Without a `SpawnSequencer` among its parents, the unit can be harmed even with the flag set.
  const bool guarded = _canOnlyBeDestroyedAfterAllTargetsAreDestroyed && spawnSequencer &&
                       !spawnSequencer->allTargetsDestroyed;
  return guarded || Is::MissionResetCalled || (_isDebugImmortal && Is::DebugBuild());
}

std::span<AIFighterLifeSystem::DamageEffectInfo> AIFighterLifeSystem::DamageStages() {
  // The smaller number wins: with 3 stages counted at the start and a list since cut to 2, the
  // span holds 2. Asking for 3 would read past the end.
  return std::span(damageEffectInfos)
      .first(std::min<std::size_t>(_damageEffectInfosLength, damageEffectInfos.size()));
}

void AIFighterLifeSystem::ShowDamage() {
  for (DamageEffectInfo& stage : DamageStages()) {
    // One hit can start several stages: falling from 100 to 25 switches on those at 60 and 30
    // together. The lock keeps later hits from switching them on again.
    if (stage.triggerLock || stage.triggerLife < m_LifeCurrent) continue;
    if (stage.effect) stage.effect->SetActive(true);
    stage.triggerLock = true;
  }
}

void AIFighterLifeSystem::OnContactEnter(const Contact& contact) {
  if (collideLossLayerMask.Contains(contact.otherObject.Layer()))
    ReduceLife(EnmDeathCauses::None, lifeMax * collideLossPercent);
}

void AIFighterLifeSystem::ToggleColliders(bool isOn) {
  // Works on the list as it was last filled, so a collider added to the unit since then is not
  // switched until GetMyColliders runs again.
  for (const Ref<Collider>& collider : _myColliders) collider->SetEnabled(isOn);
}

// Colliders under a turret belong to the turret, switched off or not, rather than to the unit that carries
// it. Parts that are hidden now are left out.
void AIFighterLifeSystem::GetMyColliders() {
  _myColliders.clear();
  for (const Ref<Collider>& collider : Owner().GetComponentsInChildren<Collider>()) {
    if (!collider->Owner().GetComponentInParents<Gunvard_Turret>()) _myColliders.push_back(collider);
  }
}

void AIFighterLifeSystem::PlayEffect(Ref<Pool> pool) {
  // Both pools are unset until ResetSettings first fetches them, and until then no effect plays.
  if (pool) pool->SpawnPoolItem(Owner().Position(), Owner().Rotation());
}

}  // namespace zelmar
