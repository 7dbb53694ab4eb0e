#pragma once

#include "ai/fighter/AIModes.h"
#include "ai/routes/RouteProgressTracker.h"
#include "ai/spawning/AIFighterJetType.h"
#include "engine/reflection/Event.h"

namespace zelmar {

class AIFighterCenterControlSystem;
class AIFighterFlightSystem;
class AIFighterLifeSystem;
class EnvironmentAreaSettings;
class Pool;
class PoolItem;

/// Launches the fighters of one side, round after round. A round ends when all its fighters are down.
class AIFighterSpawner : public Component {
 public:
  enum class AIFaction { Enemy, Ally };

  struct SpawnAIFighterRound {
    static void Describe(TypeInfo<SpawnAIFighterRound>& type);

    bool IsSpawnAllowedByRemoteConfig() const;
    /// A round that may not spawn is not skipped: it holds up those after it.
    bool MaySpawn() const { return IsSpawnAllowed && IsSpawnAllowedByRemoteConfig(); }

    Ref<PoolItem> aiFighterTemplate;
    AIDifficultyMode aiDifficultyMode = AIDifficultyMode::Easy;
    int spawnNum = 3;
    /// Seconds before each fighter, the first included.
    float spawnInterval = 3;
    bool hasGroundTargets = false;
    bool IsSpawnAllowed = true;
    /// Flown only while the remote configuration shows all of a level's enemies.
    bool IsHandledByRemoteConfig = false;
    // The jet picked while the round was written, and the one picked before it.
    AIFighterJetType previousJetType, jetType;

    Ref<Pool> aiFighterPool;
    int spawnNumCounter = 0;
    /// When the round began, or its last fighter was launched.
    float spawnTimer = 0;
  };

  static void Describe(TypeInfo<AIFighterSpawner>& type);

  bool IsEnd() const;
  int CurrentRoundIndex() const { return m_CurrentRoundIndex; }
  Vec3 RandomPos(float radius) const;

  // Where the templates lie that a round is written with: the route's, and the jet's picked for a round.
  static std::string RouteTemplatePath();
  std::string AIFighterTemplatePath(int roundIndex) const;

  AIFaction faction = AIFaction::Enemy;
  List<SpawnAIFighterRound> spawnAIFighterRoundArray;
  float spawnPosRandomRadius = 100;

  // How its fighters patrol.
  AIPatrolMode patrolMode = AIPatrolMode::FollowTheRoute;
  Ref<Route> route;
  RouteProgressTracker::ProgressStyle progressStyle = RouteProgressTracker::ProgressStyle::SmoothAlongRoute;
  float patrolAroundSpawner_MaxDistance = 3000;

  /// Raised for each of its fighters that is shot down.
  Event<> AIFighterDeathEvent;
  /// Raised, with this spawner, at the end of each round.
  Action<AIFighterSpawner&> OnWaveEnd;

  /// The fighters of this round, launched or not, that have yet to be shot down.
  int CurrentRoundFighterNum = 0;
  // Of the fighter launched last.
  Ref<AIFighterLifeSystem> aIFighterLifeSystem;
  Ref<AIFighterFlightSystem> aIFighterFlightSystem;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void SkipBeatenWaves();
  static void PreparePool(SpawnAIFighterRound& round);
  void SpawnFighter(SpawnAIFighterRound& round);
  void AssignPatrol(AIFighterCenterControlSystem& pilot);

  Ref<EnvironmentAreaSettings> environmentAreaSettings;
  int m_CurrentRoundIndex = 0;
  /// The current round has begun.
  bool m_CurrentRoundLock = false;
};

}  // namespace zelmar
