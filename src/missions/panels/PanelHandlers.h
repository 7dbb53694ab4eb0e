#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Lets the flight screen's wiring put the player back where the mission began.
class GameplayUIHandler : public Component {
 public:
  static void Describe(TypeInfo<GameplayUIHandler>& type);

  static void ResetPlayerToStartPoint();
};

/// Marks the head-up display's panel; it does nothing.
class HUDHandler : public Component {};

/// What the reset panel's animation does while it hides the view.
class MissionResetUIHandler : public Component {
 public:
  static void Describe(TypeInfo<MissionResetUIHandler>& type);

  static void ResetPlayerPosition();
  static void RespawnPlayer();
};

/// The buttons of the tutorial's failure screen.
class MissionFailedUIHandler : public Component {
 public:
  static void Describe(TypeInfo<MissionFailedUIHandler>& type);

  static void HomeScene();
  static void RestartScene();
};

/// The buttons of the tutorial's pass screen.
class MissionPassedUIHandler : public MissionFailedUIHandler {
 public:
  static void Describe(TypeInfo<MissionPassedUIHandler>& type);

  static void NextMission();
};

}  // namespace zelmar
