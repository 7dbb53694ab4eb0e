#pragma once

#include "engine/core/List.h"
#include "engine/physics/ContactListener.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "weapons/health/LifeSystem.h"

namespace zelmar {

class AndroidVibrator;
class BloodScreenEffect;
class Pool;
class PoolItem;
class SO_AudioClips;
class Slider;
class Text;

/// The health of the player's jet, and all that shows it. What a death leads to is wired to its events.
class FighterLifeSystem : public Component, public LifeSystem, public ContactListener {
 public:
  enum class LifeMode { Normal, Recover };

  /// Smoke or fire that shows while life is at or below a mark.
  struct DamageEffectInfo {
    static void Describe(TypeInfo<DamageEffectInfo>& type);

    int triggerLife = 0;
    Ref<SceneObject> effect;
  };

  static void Describe(TypeInfo<FighterLifeSystem>& type);

  int LifeCurrent() const override { return m_LifeCurrent; }
  int LifeMax() const override { return lifeMax; }
  void SetLifeCurrent(int life) override { m_LifeCurrent = life; }
  void AddLife(int life) override;
  void ReduceLife(EnmDeathCauses deathCause, int life) override;

  void DestroyJet() { ReduceLife(EnmDeathCauses::Missile, lifeMax); }
  void ResetHealth() { m_LifeCurrent = lifeMax; }
  /// Full health, and a death still to come.
  void Revive();
  /// Switched off, the jet takes no damage, recovers none and does not die.
  void SetActive(bool active) { m_IsActive = active; }
  /// Reddens the main camera's view as life runs out.
  void ShowBloodScreenEffect();
  void PlayUnitDieEffect();
  void PlayUnitDestroyEffect();
  void ResetFnc();

  LifeMode lifeMode = LifeMode::Normal;
  int lifeMax = 100;
  int m_LifeCurrent = 0;
  /// The points that come back after so many seconds without a hit.
  int recoverDelta = 50;
  float recoverInterval = 10;
  /// When the jet was last hit or last recovered, in game time.
  float RecoverTimer() const { return m_RecoverTimer; }
  void SetRecoverTimer(float time) { m_RecoverTimer = time; }
  /// The share of `lifeMax` that a contact costs; twice for a layer that is in both masks.
  int collideLossPercent = 70;
  LayerMask collideLossLayerMask = LayerMask::Everything();
  LayerMask _enemyLayerMask = LayerMask::Only(10);
  /// Heeded in debug builds only.
  bool _isDebugImmortal = false;

  Ref<Slider> lifeSlider;
  Ref<Text> lifeHP_txt, lifeHP_Max_txt;
  List<DamageEffectInfo> damageEffectInfos;
  Ref<PoolItem> unitDieEffect, UnitDestroyEffect;
  Ref<zelmar::AndroidVibrator> AndroidVibrator;
  Ref<SO_AudioClips> _soUnderAttackAudioClips;
  float _underAttackWarningCooldownTime = 5;
  /// Below this the life text turns red; a quarter of `lifeMax` from the start.
  float warningHealth = 0;

  /// At death, unless the level has a checkpoint.
  Event<> deathEvent;
  /// After `deathEvent`, except in a duel.
  Event<> _levelEndEvent;
  /// `_jetRespawnDelay` seconds after a death in a duel.
  Event<> _jetRespawnEvent;
  float _jetRespawnDelay = 5;
  /// For data to wire; the health component itself neither raises it nor waits for its delay.
  Event<> _jetResetEvent;
  float _jetResetDelay = 3;
  /// In place of the others in a level with a checkpoint. The lock is set after the raise, so whatever
  /// continues from the checkpoint, and clears the lock, must come later.
  Event<> checkPointEvent;
  bool m_checkPointLock = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

  bool CanBeHurt() const;
  void Jolt(EnmDeathCauses cause);
  void ReportFatalHit(EnmDeathCauses cause);
  void UnderAttack();
  void ShowLife();
  void HandleDeath();
  void RaiseRespawn();
  void Recover();

  bool m_IsActive = true;
  bool m_DeathEventLock = false;
  float m_RecoverTimer = 0;
  float _lastUnderAttackWarningTime = 0;
  Ref<BloodScreenEffect> m_BloodScreenEffect;
  /// The pools of `unitDieEffect` and `UnitDestroyEffect`, taken when the health starts, or at the first
  /// effect for a template that was set later.
  Ref<Pool> m_UnitDieEffectPool, _unitDestroyEffectPool;
};

}  // namespace zelmar
