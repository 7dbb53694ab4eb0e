#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RunWide.h"
#include "framework/run/Enums.h"

namespace zelmar {

class SO_PowerUp;

/// What one scene or system hands to another during a run. None of it is stored.
struct Temp {
  // The running mission
  /// One of `zModes`.
  static inline RunWide<int> SelectedModeIndex;
  /// From 0.
  static inline RunWide<int> SelectedLevelIndex;
  static inline RunWide<EnmLevelTypes> LevelType;
  static inline RunWide<bool> IsCheckForGroundDanger;
  static inline RunWide<float> MinGroundDangerHeight;
  static inline RunWide<bool> IsLevelEnded;
  static inline RunWide<bool> IsPlayerNearGround;
  static inline RunWide<bool> IsTutorialSkippedViaAd;
  static inline RunWide<std::string> EnemyName{"Enemy"};

  // What the rewarded ad on offer will refill
  static inline RunWide<EnmAmmoTypes> AmmoType{EnmAmmoTypes::SuperMissile};
  static inline Ref<SO_PowerUp> SoPowerUp;

  // The hangar
  static inline RunWide<bool> IsJetSelectionSceneTutorialOn;
  static inline RunWide<Enums::PurchaseItemTypes> SelectedPurchaseItemType;

  static int GetActiveSceneIndex();
  static const std::string& GetActiveSceneName();
  static int GetHangarSceneIndex();
  /// The campaign, the sea offensive or survival; neither the duel nor the tutorial.
  static bool IsGameplayScene();
  /// Any scene in which the player flies.
  static bool IsPlayableScene();
  /// No scene stages an attack on the hangar.
  static bool CheckIfHangarIsUnderAttack() { return false; }
};

}  // namespace zelmar
