/*
 * Runs a spawner's rounds in order. Creation drops survival waves already beaten, the start
 * readies pools for the rounds allowed by then, and each frame works on the current round,
 * launching its fighters one by one. A round ends when `CurrentRoundFighterNum` reaches zero; that
 * count is set here when the round begins and has to be lowered from outside. Each launched
 * fighter comes from the round's pool and is given its name, difficulty, patrol and death event
 * afresh, since it may have flown before.
 */
#include "ai/spawning/AIFighterSpawner.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "ai/units/NpcHandler.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "framework/calls/Colors.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "platform/Log.h"
#include "services/config/DB_Firebase.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolManager.h"
#include "weapons/radar/EnvironmentAreaSettings.h"

namespace zelmar {

void AIFighterSpawner::SpawnAIFighterRound::Describe(TypeInfo<SpawnAIFighterRound>& type) {
  type.Field("aiFighterTemplate", &SpawnAIFighterRound::aiFighterTemplate)
      .Field("aiDifficultyMode", &SpawnAIFighterRound::aiDifficultyMode)
      .Field("spawnNum", &SpawnAIFighterRound::spawnNum)
      .Field("spawnInterval", &SpawnAIFighterRound::spawnInterval)
      .Field("hasGroundTargets", &SpawnAIFighterRound::hasGroundTargets)
      .Field("IsSpawnAllowed", &SpawnAIFighterRound::IsSpawnAllowed)
      .Field("IsHandledByRemoteConfig", &SpawnAIFighterRound::IsHandledByRemoteConfig)
      .Field("previousJetType", &SpawnAIFighterRound::previousJetType)
      .Field("jetType", &SpawnAIFighterRound::jetType);
}

bool AIFighterSpawner::SpawnAIFighterRound::IsSpawnAllowedByRemoteConfig() const {
  // The configuration is consulted just for rounds that are marked as handled by it.
  return !IsHandledByRemoteConfig || DB_Firebase::Instance()->Data.IsShowAllLevelEnemies;
}

void AIFighterSpawner::Describe(TypeInfo<AIFighterSpawner>& type) {
  type.Field("faction", &AIFighterSpawner::faction)
      .Field("spawnAIFighterRoundArray", &AIFighterSpawner::spawnAIFighterRoundArray)
      .Field("spawnPosRandomRadius", &AIFighterSpawner::spawnPosRandomRadius)
      .Field("patrolMode", &AIFighterSpawner::patrolMode)
      .Field("route", &AIFighterSpawner::route)
      .Field("progressStyle", &AIFighterSpawner::progressStyle)
      .Field("patrolAroundSpawner_MaxDistance", &AIFighterSpawner::patrolAroundSpawner_MaxDistance)
      .Field("AIFighterDeathEvent", &AIFighterSpawner::AIFighterDeathEvent)
      .Field("CurrentRoundFighterNum", &AIFighterSpawner::CurrentRoundFighterNum)
      .Operation("RandomPos", &AIFighterSpawner::RandomPos)
      .Operation("RouteTemplatePath", &AIFighterSpawner::RouteTemplatePath)
      .Operation("AIFighterTemplatePath", &AIFighterSpawner::AIFighterTemplatePath)
      .ReadOnly("CurrentRoundIndex", &AIFighterSpawner::CurrentRoundIndex)
      .ReadOnly("IsEnd", &AIFighterSpawner::IsEnd);
}

void AIFighterSpawner::OnCreate() {
  // Done on creation, before the start builds pools, so that beaten waves get none. Allied
  // spawners keep their whole list.
  if (faction == AIFaction::Enemy && Prefs::Store().GetInt(PrefKeys::SelectedMode, 0) == zModes::Survival &&
      SO_Scenes::Instance()->GameplaySurvival->IsActive()) {
    SkipBeatenWaves();
  }
  environmentAreaSettings = FindComponent<EnvironmentAreaSettings>();
}

void AIFighterSpawner::SkipBeatenWaves() {
  const int beaten = Prefs::Store().GetInt(PrefKeys::WavesPassed, 0);
  LogInfo("Waves passed previously {}", beaten);
  auto& rounds = spawnAIFighterRoundArray;
  // With 3 of 5 waves beaten, the fourth becomes index 0, so `CurrentRoundIndex` counts from the
  // wave resumed at. The clamp keeps a stored count beyond the list, such as 8, from erasing past
  // its end; the list is then empty and `IsEnd` holds at once.
  rounds.erase(rounds.begin(), rounds.begin() + Clamp(beaten, 0, rounds.Count()));
}

void AIFighterSpawner::OnStart() {
  for (SpawnAIFighterRound& round : spawnAIFighterRoundArray) {
    if (!round.MaySpawn()) continue;
    StaticMethods::DebugLog("AI fighter can spawn", Colors::Grey);
    PreparePool(round);
  }
}

void AIFighterSpawner::PreparePool(SpawnAIFighterRound& round) {
  // Makes repeated calls harmless: a round keeps the pool it has, which lets each launch call this
  // again.
  if (round.aiFighterPool || !round.aiFighterTemplate) return;
  round.aiFighterPool =
      PoolManager::GetInstance()->GetPool_AutoCreate(round.aiFighterTemplate, round.spawnNum);
}

void AIFighterSpawner::OnFrame() {
  if (!spawnAIFighterRoundArray.HasIndex(m_CurrentRoundIndex)) return;
  SpawnAIFighterRound& round = spawnAIFighterRoundArray[m_CurrentRoundIndex];
  if (!round.MaySpawn()) return;

  // `exchange` gives the old value, so this block runs on just the first frame of a round.
  // Starting the timer here makes the first fighter wait too: with an interval of 3, a round begun
  // at second 10 launches just after 13 and then just after 16.
  if (!std::exchange(m_CurrentRoundLock, true)) {
    round.spawnTimer = Time::Now();
    CurrentRoundFighterNum = round.spawnNum;
  }
  if (round.spawnNumCounter < round.spawnNum && Time::Now() - round.spawnTimer > round.spawnInterval)
    SpawnFighter(round);
  // The count includes fighters still to be launched. When the first of three is shot down before
  // the second appears, it stands at 2 and the round goes on.
  if (CurrentRoundFighterNum != 0) return;
  m_CurrentRoundLock = false;
  ++m_CurrentRoundIndex;
  // Raised after the index has moved on, so a listener that reads `CurrentRoundIndex` sees the
  // next round's.
  OnWaveEnd.Invoke(*this);
}

void AIFighterSpawner::SpawnFighter(SpawnAIFighterRound& round) {
  // The remote configuration may have allowed the round since the start.
  PreparePool(round);
  if (!round.aiFighterPool) return;
  SceneObject& fighter =
      *round.aiFighterPool->SpawnPoolItem(RandomPos(spawnPosRandomRadius), Owner().Rotation());
  round.spawnTimer = Time::Now();
  ++round.spawnNumCounter;

  const std::string& templateName = round.aiFighterTemplate->Name();
  // Keeps what stands before the first hyphen, so "Su35-Easy" becomes "Su35"; a name without one
  // is kept whole. The later names take precedence: the handler's own over this, and the
  // one-on-one enemy's over both.
  fighter.SetName(templateName.substr(0, templateName.find('-')));
  if (const auto handler = fighter.GetComponent<NpcHandler>()) {
    if (!handler->NpcName().empty()) fighter.SetName(handler->NpcName());
    handler->EnableNpc();
  }
  if (Temp::SelectedModeIndex == zModes::OneVsOne) fighter.SetName(Temp::EnemyName);

  // A fighter template has to carry this component, as the rest of the setup depends on it.
  auto& pilot = *fighter.GetComponent<AIFighterCenterControlSystem>();
  pilot.ResetDifficultyMode(round.aiDifficultyMode);
  pilot.AIFighterSpawner = this;
  pilot.hasGroundTagets = round.hasGroundTargets;
  AssignPatrol(pilot);

  aIFighterFlightSystem = fighter.GetComponent<AIFighterFlightSystem>();
  aIFighterLifeSystem = fighter.GetComponent<AIFighterLifeSystem>();
  if (!aIFighterLifeSystem) return;
  // A pooled fighter may still hold the subscription from its last flight. Without the clearing,
  // one death would be reported more than once, or to another spawner.
  aIFighterLifeSystem->deathEventFromSpawner = {};
  aIFighterLifeSystem->deathEventFromSpawner += {this, [this] { AIFighterDeathEvent.Invoke(); }};
}

void AIFighterSpawner::AssignPatrol(AIFighterCenterControlSystem& pilot) {
  pilot.patrolMode = patrolMode;
  pilot.patrolAroundSpawner_MaxDistance = patrolAroundSpawner_MaxDistance;
  // Clears the area for the other patrol modes, so a reused fighter does not keep one from an
  // earlier flight.
  pilot.environmentAreaSettings =
      patrolMode == AIPatrolMode::InValidBattleArea ? environmentAreaSettings : nullptr;

  const auto tracker = pilot.Owner().GetComponent<RouteProgressTracker>();
  if (!tracker) return;
  tracker->progressStyle = progressStyle;
  tracker->IsActive = patrolMode == AIPatrolMode::FollowTheRoute;
  // Taking the route away also unsets the tracker's follow target, so a fighter on another patrol
  // has none to steer to.
  tracker->route = tracker->IsActive ? route : nullptr;
}

bool AIFighterSpawner::IsEnd() const {
  // Zero rounds left means that all have been flown. A last round that may not spawn counts as
  // finished, since waiting for it would hold up the end of the mission; with two or more left,
  // the answer is no.
  const int roundsLeft = spawnAIFighterRoundArray.Count() - m_CurrentRoundIndex;
  return roundsLeft == 1 ? !spawnAIFighterRoundArray.back().MaySpawn() : roundsLeft <= 0;
}

std::string AIFighterSpawner::RouteTemplatePath() { return "units/Route"; }

// An enemy spawner whose round picks Russia and `Su35` gives "units/fighters/Enemy/Russia/Su35".
// The index must be one of the array's.
std::string AIFighterSpawner::AIFighterTemplatePath(int roundIndex) const {
  const AIFighterJetType& jet = spawnAIFighterRoundArray[roundIndex].jetType;
  return fmt::format("units/fighters/{}/{}/{}", EnumName(faction), jet.CountryFolder(), jet.FileName());
}

// Picks a point in the spawner's own horizontal plane, so a tilted spawner tilts the disc. The
// distance is drawn evenly rather than the area, which gathers the points toward the centre.
Vec3 AIFighterSpawner::RandomPos(float radius) const {
  const Vec3 direction = Normalized(Vec3{Random().Range(-1.0f, 1.0f), 0, Random().Range(-1.0f, 1.0f)});
  return Owner().ToWorldPoint(direction * Random().Range(0.0f, radius));
}

}  // namespace zelmar
