/*
 * Keeps the jet's life count and turns its changes into display, feedback and events. Weapon hits
 * and contacts go through `ReduceLife`, which lowers `m_LifeCurrent` and jolts the player at once
 * but does not raise the death events. `OnFrame` then shows the new value and, at zero, lets
 * `HandleDeath` raise the events that suit the level, with locks against repeats. `m_IsActive`
 * gates damage, healing and the frame's work; `Revive` sets it again and makes a new death
 * possible.
 */
#include "weapons/health/FighterLifeSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "flight/camera/CameraShakerManager.h"
#include "framework/calls/Colors.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/managers/GameManager.h"
#include "missions/player/PlayerHandler.h"
#include "platform/Log.h"
#include "progress/audio/AudioManager.h"
#include "progress/audio/SO_AudioClips.h"
#include "services/analytics/Analytics.h"
#include "weapons/LayerMaskExtensions.h"
#include "weapons/effects/AndroidVibrator.h"
#include "weapons/effects/BloodScreenEffect.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

constexpr int kTutorialLifeFloor = 1000;
constexpr int kMissileVibrationMilliseconds = 30;
constexpr float kShakeMagnitude = 10;
constexpr float kShakeRoughness = 5;
constexpr float kShakeFadeSeconds = 2;
constexpr float kMostBlood = 0.5f;
constexpr Color kWarningColor{1, 0, 0, 1};

const char* FailureEvent(EnmDeathCauses cause) {
  switch (cause) {
    case EnmDeathCauses::Bullet: return "lvl_fail_hit_bullet";
    case EnmDeathCauses::Ground: return "lvl_fail_hit_ground";
    case EnmDeathCauses::Missile: return "lvl_fail_hit_missile";
    default: return "lvl_fail_hit_other";
  }
}

}  // namespace

void FighterLifeSystem::DamageEffectInfo::Describe(TypeInfo<DamageEffectInfo>& type) {
  type.Field("triggerLife", &DamageEffectInfo::triggerLife).Field("effect", &DamageEffectInfo::effect);
}

void FighterLifeSystem::Describe(TypeInfo<FighterLifeSystem>& type) {
  type.Field("lifeMode", &FighterLifeSystem::lifeMode)
      .Field("lifeMax", &FighterLifeSystem::lifeMax)
      .Field("m_LifeCurrent", &FighterLifeSystem::m_LifeCurrent)
      .Field("recoverDelta", &FighterLifeSystem::recoverDelta)
      .Field("recoverInterval", &FighterLifeSystem::recoverInterval)
      .Transient("RecoverTimer", &FighterLifeSystem::RecoverTimer, &FighterLifeSystem::SetRecoverTimer)
      .Field("collideLossPercent", &FighterLifeSystem::collideLossPercent)
      .Field("collideLossLayerMask", &FighterLifeSystem::collideLossLayerMask)
      .Field("_enemyLayerMask", &FighterLifeSystem::_enemyLayerMask)
      .Field("_isDebugImmortal", &FighterLifeSystem::_isDebugImmortal)
      .Field("lifeSlider", &FighterLifeSystem::lifeSlider)
      .Field("lifeHP_txt", &FighterLifeSystem::lifeHP_txt)
      .Field("lifeHP_Max_txt", &FighterLifeSystem::lifeHP_Max_txt)
      .Field("damageEffectInfos", &FighterLifeSystem::damageEffectInfos)
      .Field("unitDieEffect", &FighterLifeSystem::unitDieEffect)
      .Field("UnitDestroyEffect", &FighterLifeSystem::UnitDestroyEffect)
      .Field("AndroidVibrator", &FighterLifeSystem::AndroidVibrator)
      .Field("_soUnderAttackAudioClips", &FighterLifeSystem::_soUnderAttackAudioClips)
      .Field("_underAttackWarningCooldownTime", &FighterLifeSystem::_underAttackWarningCooldownTime)
      .Field("warningHealth", &FighterLifeSystem::warningHealth)
      .Field("deathEvent", &FighterLifeSystem::deathEvent)
      .Field("_levelEndEvent", &FighterLifeSystem::_levelEndEvent)
      .Field("_jetRespawnEvent", &FighterLifeSystem::_jetRespawnEvent)
      .Field("_jetRespawnDelay", &FighterLifeSystem::_jetRespawnDelay)
      .Field("_jetResetEvent", &FighterLifeSystem::_jetResetEvent)
      .Field("_jetResetDelay", &FighterLifeSystem::_jetResetDelay)
      .Field("checkPointEvent", &FighterLifeSystem::checkPointEvent)
      .Operation("AddLife", &FighterLifeSystem::AddLife)
      .Operation("ReduceLife", &FighterLifeSystem::ReduceLife)
      .Operation("DestroyJet", &FighterLifeSystem::DestroyJet)
      .Operation("ResetHealth", &FighterLifeSystem::ResetHealth)
      .Operation("Revive", &FighterLifeSystem::Revive)
      .Operation("SetActive", &FighterLifeSystem::SetActive)
      .Operation("ShowBloodScreenEffect", &FighterLifeSystem::ShowBloodScreenEffect)
      .Operation("PlayUnitDieEffect", &FighterLifeSystem::PlayUnitDieEffect)
      .Operation("PlayUnitDestroyEffect", &FighterLifeSystem::PlayUnitDestroyEffect)
      .Operation("ResetFnc", &FighterLifeSystem::ResetFnc);
}

void FighterLifeSystem::OnStart() {
  // Values of `m_LifeCurrent` and `warningHealth` from the data are overwritten here. A `lifeMax`
  // of 90 gives a mark of 22, as the integer division drops the remainder.
  m_LifeCurrent = lifeMax;
  warningHealth = static_cast<float>(lifeMax / 4);
  lifeSlider->SetMaxValue(lifeMax);
  lifeSlider->SetValue(lifeMax);
  lifeHP_Max_txt->SetText(fmt::format("/{}", lifeMax));
  lifeHP_txt->SetText(std::to_string(lifeMax));
  for (const DamageEffectInfo& stage : damageEffectInfos) stage.effect->SetActive(false);
  m_UnitDieEffectPool = PoolOf(unitDieEffect);
  _unitDestroyEffectPool = PoolOf(UnitDestroyEffect);
  // Looked up once. Without a main camera at this point the reference stays null, and
  // `ShowBloodScreenEffect` does nothing.
  if (const Ref<Camera> camera = Camera::Main())
    m_BloodScreenEffect = camera->Owner().GetComponent<BloodScreenEffect>();
}

void FighterLifeSystem::AddLife(int life) {
  // Adding 50 to 70 out of 100 gives 100. A jet at 0 is not refused here; `Recover` makes that
  // test itself.
  if (m_IsActive) m_LifeCurrent = std::min(m_LifeCurrent + life, lifeMax);
}

void FighterLifeSystem::ReduceLife(EnmDeathCauses deathCause, int life) {
  // A hit that cannot hurt has no effect at all: no jolt, no lost perfect round, no new wait for
  // recovery.
  if (!CanBeHurt()) return;
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->selectedMode == zModes::Campaign) game->perfectRound = false;
  Jolt(deathCause);

  m_LifeCurrent -= life;
  if (SO_Scenes::Instance()->Tutorial->IsActive()) {
    // A hit in the tutorial never leaves life below the floor, so the fatal branch is not reached
    // there.
    m_LifeCurrent = std::max(m_LifeCurrent, kTutorialLifeFloor);
  } else if (m_LifeCurrent <= 0) {
    // Stopping at 0 keeps the slider and the blood within their range. The death events wait for
    // `OnFrame`, so several hits in one frame still lead to one death.
    m_LifeCurrent = 0;
    ReportFatalHit(deathCause);
  }
  if (lifeMode == LifeMode::Recover && m_LifeCurrent < lifeMax) m_RecoverTimer = Time::Now();
}

bool FighterLifeSystem::CanBeHurt() const {
  if (PlayerHandler::Instance && PlayerHandler::Instance->IsInvincible()) return false;
  return m_IsActive && !(_isDebugImmortal && Is::DebugBuild());
}

void FighterLifeSystem::Jolt(EnmDeathCauses cause) {
  if (cause == EnmDeathCauses::Missile && AndroidVibrator)
    AndroidVibrator->VibrateIfAllowed(kMissileVibrationMilliseconds);
  const Ref<CameraShakerManager> shaker = CameraShakerManager::GetInstance();
  // The shake is on for a player who has never stored the preference. It comes with every cause,
  // the vibration with missiles alone.
  if (shaker && Prefs::Store().GetInt(PrefKeys::CameraShake, 1) == 1) {
    shaker->ShakeOnce(kShakeMagnitude, kShakeRoughness, 0, kShakeFadeSeconds);
  }
}

// Every hit on a jet without life counts as fatal, not only the first.
void FighterLifeSystem::ReportFatalHit(EnmDeathCauses cause) {
  Analytics::LogEvent(FailureEvent(cause));
  if (cause == EnmDeathCauses::Bullet || cause == EnmDeathCauses::Missile) UnderAttack();
}

void FighterLifeSystem::UnderAttack() {
  // With a cooldown of 5 s, calls at 20, 23 and 26 s sound at 20 and 26, because a refused call
  // leaves the time stamp alone.
  if (Time::Now() - _lastUnderAttackWarningTime < _underAttackWarningCooldownTime) return;
  _lastUnderAttackWarningTime = Time::Now();
  if (_soUnderAttackAudioClips) AudioManager::Instance()->PlaySfx(_soUnderAttackAudioClips);
}

// The events count every contact, also one that is survived or shielded.
void FighterLifeSystem::OnContactEnter(const Contact& contact) {
  if (!m_IsActive) return;
  LogInfo("OnContactEnter");
  // 70 percent of 100 is 70. The default masks both hold layer 10, so outside the tutorial a
  // contact there takes a full jet to 30 and then to 0.
  const int loss = static_cast<int>(collideLossPercent * 0.01f * lifeMax);
  const int layer = contact.otherObject.Layer();
  if (LayerMaskExtensions::Contains(collideLossLayerMask, layer)) {
    Analytics::LogEvent("lvl_fail_collide_ground");
    ReduceLife(EnmDeathCauses::Ground, loss);
  }
  if (LayerMaskExtensions::Contains(_enemyLayerMask, layer)) {
    Analytics::LogEvent("lvl_fail_collide_enemy");
    ReduceLife(EnmDeathCauses::Other, loss);
  }
}

void FighterLifeSystem::OnFrame() {
  if (Input::Get().WentDown(Key::Comma)) ReduceLife(EnmDeathCauses::Other, lifeMax);
  if (!m_IsActive) return;
  // Comes before the death, so the display already stands at zero when the events are raised. A
  // jet switched off keeps its last display.
  ShowLife();
  if (m_LifeCurrent <= 0) HandleDeath();
  if (lifeMode == LifeMode::Recover) Recover();
}

void FighterLifeSystem::ShowLife() {
  lifeSlider->SetValue(m_LifeCurrent);
  lifeHP_txt->SetText(std::to_string(m_LifeCurrent));
  lifeHP_txt->SetColor(warningHealth > m_LifeCurrent ? kWarningColor : kWhite);
  ShowBloodScreenEffect();
  // Judged anew each frame, so the effects add up as life falls and go out again as it returns.
  for (const DamageEffectInfo& stage : damageEffectInfos)
    stage.effect->SetActive(m_LifeCurrent <= stage.triggerLife);
}

void FighterLifeSystem::ShowBloodScreenEffect() {
  // The float factor stands first, which keeps the division from being done in integers: 40 left
  // of 100 gives 0.5 * 60 / 100 = 0.3.
  if (m_BloodScreenEffect)
    m_BloodScreenEffect->bloodAmount = kMostBlood * (lifeMax - m_LifeCurrent) / lifeMax;
}

// Called on every frame spent at zero life, hence the locks. `Revive` clears `m_DeathEventLock`
// but not `m_checkPointLock`.
void FighterLifeSystem::HandleDeath() {
  if (!m_DeathEventLock && SO_Scenes::Instance()->GameplayOneVsOne->IsActive()) {
    // Set ahead of the event, so a `Revive` called from inside it keeps its effect.
    m_DeathEventLock = true;
    deathEvent.Invoke();
    // The call belongs to this component but not to the jet's object, which is switched off before it is due.
    Delay::Method_Tocsa({this, &FighterLifeSystem::RaiseRespawn}, _jetRespawnDelay);
  } else if (GameManager::Instance && GameManager::Instance->levelHasCheckPoint) {
    if (m_checkPointLock) return;
    checkPointEvent.Invoke();
    m_checkPointLock = true;
  } else if (!m_DeathEventLock) {
    deathEvent.Invoke();
    _levelEndEvent.Invoke();
    // Set after both events, so a `Revive` made from inside either would have its cleared lock set
    // again; it must come later.
    m_DeathEventLock = true;
  }
}

// A duel decided in the meantime brings no one back.
void FighterLifeSystem::RaiseRespawn() {
  if (!Temp::IsLevelEnded) _jetRespawnEvent.Invoke();
}

void FighterLifeSystem::Recover() {
  if (m_LifeCurrent <= 0 || m_LifeCurrent >= lifeMax) return;
  // A jet hit at 100 s and left with 20 of 100 has 70 just after 110 s and 100 just after 120 s.
  if (Time::Now() - m_RecoverTimer <= recoverInterval) return;
  m_RecoverTimer = Time::Now();
  AddLife(recoverDelta);
}

// Lock and life belong together. With the lock cleared and life still 0, the next frame would
// raise the death again; with `ResetHealth` alone, the lock would still hold back `deathEvent` at
// the next death.
void FighterLifeSystem::Revive() {
  m_DeathEventLock = false;
  m_IsActive = true;
  ResetHealth();
}

void FighterLifeSystem::PlayUnitDieEffect() {
  // Placed in the world at the jet's position and not attached to it, so it does not follow the
  // jet.
  SpawnPooled(m_UnitDieEffectPool, unitDieEffect, Owner().Position(), Owner().Rotation());
}

void FighterLifeSystem::PlayUnitDestroyEffect() {
  SpawnPooled(_unitDestroyEffectPool, UnitDestroyEffect, Owner().Position(), Owner().Rotation());
}

void FighterLifeSystem::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

}  // namespace zelmar
