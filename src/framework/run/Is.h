#pragma once

#include <string_view>

#include "engine/core/RunWide.h"

namespace zelmar {

/// What is so in the present run. Scene loads reset none of it.
struct Is {
  static inline RunWide<bool> GamePaused;
  /// From `StaticMethods::ResetMission` until the player has been put back; units take no damage meanwhile.
  static inline RunWide<bool> MissionResetCalled;
  static inline RunWide<bool> SeaLevel;
  static inline RunWide<bool> TutorialRotationInputStepStarted;
  static inline RunWide<bool> TutorialRotationInputStepCompleted;

  static bool DebugBuild();
  /// Installed from the store, or a debug build.
  static bool PlaystoreVersion();
  static bool CanShowAds();
  static bool InternetReachable();
  static bool CurrentSceneHangarScene();
  /// Whether the hangar is to guide the choice of a first jet: only before the first mission.
  static bool TutorialNotPlayedAndSelectJetForTutorial();

  // Both ask whether the text is empty.
  static bool StringNullOrEmpty(std::string_view text) { return text.empty(); }
  static bool ArrayNullOrEmpty(std::string_view text) { return text.empty(); }
};

}  // namespace zelmar
