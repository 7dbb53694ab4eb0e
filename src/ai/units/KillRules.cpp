/*
 * Decides what the death of a unit does to the mission, the score and the screen. Die runs the
 * effects set on the unit itself, then the rules for its tag, then those for installations, which
 * apply whatever the tag. Within these, words in the unit's name choose the steps, and one name
 * can match several lists. The steps share small helpers that hide the unit, count it as a target,
 * show the pop-up or play the sound.
 */
#include "ai/units/AIFighterLifeSystem.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "flight/display/EnemyDestroyed.h"
#include "framework/calls/Delay.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "missions/flow/MissionManager.h"
#include "missions/managers/GameManager.h"
#include "missions/objectives/SpawnSequencer.h"
#include "platform/Log.h"
#include "progress/audio/AudioManager.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

/// Adds one to a stored counter, and returns what it was before.
int CountUp(std::string_view key) {
  const int before = Prefs::GetInt(key);
  Prefs::SetInt(key, before + 1);
  return before;
}

void RecordKill() {
  CountUp(PrefKeys::EnemiesDestroyed);
  if (!GameManager::Instance || GameManager::Instance->selectedMode != zModes::Campaign) return;
  // The achievement runs one kill behind the counter.
  const int earlierKills = CountUp(PrefKeys::CampaignEnemiesDestroyed);
  // On the third campaign kill the counter goes from 2 to 3, and 2 is passed on.
  if (const auto games = SO_GPGSManager::Instance()) games->AirSuperiorityAchievement(earlierKills);
}

}  // namespace

// Every rule that a unit's tag and name match applies.
void AIFighterLifeSystem::Die() {
  if (Is::DebugBuild()) LogInfo("{} Destroyed, m_LifeCurrent: {}", Name(), m_LifeCurrent);
  if (_showEnemyDestroyedUI && Owner().HasTag(Tags::Enemy)) ShowDestroyedPopUp();
  // Listeners run before the tag is tested below, so one that retags the unit, as
  // NpcHandler::DestroyNpc does, makes it miss both the ally and the enemy rules.
  _onDeath.InvokeGuarded();
  if (_triggerMissionSuccess && missionManager) missionManager->MissileSuccess();
  CheckForAllEnemyDeactivation();

  if (Owner().HasTag(Tags::Ally)) {
    ApplyAllyRules();
  } else if (Owner().HasTag(Tags::Enemy)) {
    ApplyEnemyRules();
  }
  ApplyInstallationRules();
}

void AIFighterLifeSystem::ApplyAllyRules() {
  if (!IsNamed({"Cargo Ship", "Bomber", "C17", "VIP"})) return;
  LifeZero_PlayVfx_SetActiveFalse();
  if (missionManager) missionManager->missionFailureEvent.Invoke();
  if (!IsNamed({"C17"})) CheckForAllEnemyDeactivation();
}

void AIFighterLifeSystem::ApplyEnemyRules() {
  if (IsNamed({"Enemy"})) RecordKill();
  if (IsNamed({"Cargo Ship", "C17", "Battle"})) {
    LifeZero_PlayVfx_SetActiveFalse();
    if (!IsNamed({"C17"})) CountAsTarget();
    ShowDestroyedPopUp();
  }
  PlayShotDownSound();
}

void AIFighterLifeSystem::ApplyInstallationRules() {
  if (IsNamed({"Turret", "Carrier", "Army Base", "Super Weapon", "PowerPlant", "Submarine"})) {
    LifeZero_PlayVfx_SetActiveFalse();
  } else if (IsNamed({"Radar Tower", "Oil Rig"})) {
    PlayUnitDieEffect();
    // The whole parent goes at once, without the delay that other units can have. These units must
    // therefore have a parent.
    Owner().Parent()->SetActive(false);
    PlayShotDownSound();
  }
  if (IsNamed({"Turret", "PowerPlant", "Submarine"})) {
    CountAsTarget();
    if (Owner().HasTag(Tags::Enemy)) {
      ShowDestroyedPopUp();
      // For an enemy, ApplyEnemyRules has already asked for this sound in the same death, so with
      // a cooldown above 0 this second request is dropped.
      PlayShotDownSound();
    }
  }
  if (IsNamed({"Carrier"})) ShowDestroyedPopUp();
  if (IsNamed({"Super Weapon"})) PlayShotDownSound();
}

bool AIFighterLifeSystem::IsNamed(std::initializer_list<std::string_view> words) const {
  // One word is enough, anywhere in the name: \"Enemy Cargo Ship 2\" matches both \"Enemy\" and
  // \"Cargo Ship\".
  return std::ranges::any_of(words, [this](std::string_view word) { return Contains(Name(), word); });
}

void AIFighterLifeSystem::LifeZero_PlayVfx_SetActiveFalse() {
  m_LifeCurrent = 0;
  PlayUnitDieEffect();
  // `_delayBeforeDestroy` counts only with `_destroyAfterDelay` set. The effect has been started
  // by then, while the unit is still in place.
  Delay::Method_Tocsa({this, [this] { Owner().SetActive(false); }},
                      _destroyAfterDelay ? _delayBeforeDestroy : 0);
}

void AIFighterLifeSystem::CheckForAllEnemyDeactivation() {
  if (!_deactivateAllEnemiesOnDeath) return;
  for (const Ref<SceneObject>& enemy : FindAllWithTag(Tags::Enemy)) {
    // The dying unit is left out, so that its own rules and delay decide when it goes.
    if (enemy != &Owner()) enemy->SetActive(false);
  }
}

void AIFighterLifeSystem::CountAsTarget() {
  if (spawnSequencer) spawnSequencer->TargetDestroyed();
}

void AIFighterLifeSystem::ShowDestroyedPopUp() {
  if (enemyDestroyed) enemyDestroyed->ShowUI();
}

void AIFighterLifeSystem::PlayShotDownSound() {
  // With a cooldown of 5, requests at 12, 14 and 17 seconds give a sound, silence and a sound.
  if (Time::Now() - _lastUnderAttackWarningTime < _underAttackWarningCooldownTime) return;
  _lastUnderAttackWarningTime = Time::Now();
  if (_soEnemyShotDownAudioClips) AudioManager::Instance()->PlaySfx(_soEnemyShotDownAudioClips);
}

}  // namespace zelmar
