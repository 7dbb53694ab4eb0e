#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/List.h"
#include "engine/physics/ContactListener.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "framework/run/Constants.h"
#include "weapons/health/LifeSystem.h"

namespace zelmar {

class Collider;
class EnemyDestroyed;
class MissionManager;
class Pool;
class PoolItem;
class SO_AudioClips;
class SpawnSequencer;

/// The health of any computer-controlled unit. What its death means for the mission follows from its tag and
/// from words in its name (KillRules.cpp).
class AIFighterLifeSystem : public Component, public LifeSystem, public ContactListener {
 public:
  /// Smoke or fire that shows once life is down to `triggerLife`.
  struct DamageEffectInfo {
    static void Describe(TypeInfo<DamageEffectInfo>& type);

    int triggerLife = 0;
    Ref<SceneObject> effect;
    /// The stage is on, and stays on until the unit's life is reset.
    bool triggerLock = false;
  };

  static void Describe(TypeInfo<AIFighterLifeSystem>& type);

  int LifeCurrent() const override { return m_LifeCurrent; }
  int LifeMax() const override { return lifeMax; }
  /// Shot down, though a sinking ship keeps its tag while it goes under.
  bool IsDead() const { return m_Dead; }
  void SetLifeCurrent(int life) override;
  void AddLife(int life) override;
  void ReduceLife(EnmDeathCauses cause, int life) override;
  void DestroyJet() { ReduceLife(EnmDeathCauses::None, lifeMax); }
  /// Acts once each time that the unit is activated, however often it is called.
  void ResetLifeToMax();

  void ToggleColliders(bool isOn);
  /// Fills `_myColliders` with the unit's colliders, leaving out those of turrets.
  void GetMyColliders();
  void PlayUnitDieEffect() { PlayEffect(m_UnitDieEffectPool); }
  void PlayUnitDestroyEffect() { PlayEffect(_unitDestroyEffectPool); }
  void CheckForAllEnemyDeactivation();

  int lifeMax = 100;
  /// A contact costs this many times `lifeMax`, so anything but 0 is fatal.
  int collideLossPercent = 70;
  LayerMask collideLossLayerMask = LayerMask::Everything();
  bool _resetOnEnable = true;
  /// `ResetLifeToMax` has acted in this activation.
  bool IsNpcResetDone = false;
  /// Life has been restored since an enemy was last switched off.
  bool lifeUpdated = false;
  bool _isDebugImmortal = false;
  /// Unharmed until the `SpawnSequencer` above it has seen all its targets destroyed.
  bool _canOnlyBeDestroyedAfterAllTargetsAreDestroyed = false;
  List<Ref<Collider>> _myColliders;

  // What its death does.
  Event<> _onDeath;
  bool _triggerMissionSuccess = false;
  bool _deactivateAllEnemiesOnDeath = false;
  bool _showEnemyDestroyedUI = false;
  /// A unit that the kill rules hide stays for `_delayBeforeDestroy` seconds first.
  bool _destroyAfterDelay = false;
  float _delayBeforeDestroy = Constants::DelayBeforeDestroy;
  Ref<SO_AudioClips> _soEnemyShotDownAudioClips;
  float _underAttackWarningCooldownTime = 5;

  List<DamageEffectInfo> damageEffectInfos;
  Ref<PoolItem> unitDieEffect;
  /// When the wreck is finally removed.
  Ref<PoolItem> _unitDestroyEffect;

  // Raised by the die state, when the kill is counted.
  Event<> deathEventFromSpawner, deathEventFromSelf;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnContactEnter(const Contact& contact) override;

  void ResetSettings();
  bool IsInvulnerable() const;
  /// The stages counted at the start: a list that designers lengthen later keeps its new stages off.
  std::span<DamageEffectInfo> DamageStages();
  void ShowDamage();
  void PlayEffect(Ref<Pool> pool);

  void Die();
  void ApplyAllyRules();
  void ApplyEnemyRules();
  void ApplyInstallationRules();
  bool IsNamed(std::initializer_list<std::string_view> words) const;
  void LifeZero_PlayVfx_SetActiveFalse();
  void CountAsTarget();
  void ShowDestroyedPopUp();
  void PlayShotDownSound();

  int m_LifeCurrent = 0;
  int _damageEffectInfosLength = 0;
  bool m_HasBeenInit = false;
  /// The death steps have run, and life has not been restored since.
  bool m_Dead = false;
  float _lastUnderAttackWarningTime = 0;
  Ref<Pool> m_UnitDieEffectPool, _unitDestroyEffectPool;
  Ref<SpawnSequencer> spawnSequencer;
  Ref<EnemyDestroyed> enemyDestroyed;
  Ref<MissionManager> missionManager;
};

}  // namespace zelmar
