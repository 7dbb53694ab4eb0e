#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Names of preference keys, for designers' wiring; their types and defaults belong to whoever uses them.
class CustomPrefKeys : public Component {
 public:
  static void Describe(TypeInfo<CustomPrefKeys>& type);

  static std::string active_Jet() { return "active_Jet"; }
  static std::string unlock_Jets() { return "unlock_Jets"; }
  static std::string game_Sound() { return "game_Sound"; }
  static std::string game_Music() { return "game_Music"; }
  static std::string game_Controls() { return "game_Controls"; }
  static std::string game_Init() { return "game_Init"; }
  static std::string tutorialDone() { return "tutorialDone"; }
  static std::string jetPurchased() { return "jetPurchased"; }
};

}  // namespace zelmar
