#pragma once

#include "engine/core/List.h"
#include "engine/data/DataAsset.h"
#include "framework/run/Enums.h"

namespace zelmar {

/// One level's texts and rewards, and how strong its fighters are.
class Levels : public DataAsset {
 public:
  static void Describe(TypeInfo<Levels>& type);

  std::string levelNumber, levelName;
  /// The briefing.
  std::string description;
  /// The briefing as first written; nothing shows it.
  std::string _originalDescription;
  int completionReward = 0;
  int levelXp = 0;
  /// The player goes on from the checkpoint after being shot down.
  bool hasCheckPoint = false;
  // Speeds are in km/h.
  int enemyJetHP = 0, enemyJetCruisingSpeed = 0, enemyJetMaxSpeed = 0, enemyJetCollideLossPercent = 0;
  int allyJetHP = 0, allyJetCruisingSpeed = 0, allyJetMaxSpeed = 0, allyJetCollideLossPercent = 0;
  /// One of `Enums::Hangars`.
  int Hangar = 1;
  EnmLevelTypes LevelType = EnmLevelTypes::Air;
  bool IsCheckForGroundDanger = false;
  float MinGroundDangerHeight = 1600;
};

/// The survival mode's texts and its waves.
class SurvivalProperties : public DataAsset {
 public:
  struct WaveData {
    static void Describe(TypeInfo<WaveData>& type);

    int enemyJetHP = 0, enemyJetCruisingSpeed = 0, enemyJetMaxSpeed = 0;
    int cashPerKill = 0, xpPerKill = 0;
  };

  static void Describe(TypeInfo<SurvivalProperties>& type);

  /// The table's own label, as designers number their tables; the game shows only the name.
  std::string number;
  std::string survival_level_name, description;
  List<WaveData> wave;
};

}  // namespace zelmar
