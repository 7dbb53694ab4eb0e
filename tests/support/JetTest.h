#pragma once

#include <fmt/format.h>

#include "flight/jet/FighterSwitcher.h"
#include "support/EngineTest.h"

namespace zelmar {

/// The player's jet at a height of 1,500, heading along z over a plain, in a battle area of 12,000 units.
class JetTest : public EngineTest {
 protected:
  /// `fighter` is a further body for the player's object, and `beside` further top objects.
  void TakeOff(const std::string& fighter = {}, const std::string& beside = {}, std::string sceneName = {}) {
    LoadScene(fmt::format(R"(return {{
      object "Plain" {{ layer = "Terrain", position = {{ 0, -50, 0 }}, BoxCollider {{ size = {{ 90000, 100, 90000 }} }} }},
      object "EnvironmentCenter" {{
        EnvironmentAreaSettings {{ validBattleAreaWidth = 12000, validBattleAreaLength = 12000 }},
      }},
      require "kit/player" {{ position = {{ 0, 1500, 0 }}, {} }},
      object "Crew" {{ CreationHandler {{ calls = call("/Fighter", "FighterSwitcher.Fighter_Switch") }} }},
      {}
    }})",
                          fighter, beside),
              std::move(sceneName));
    jet = FindObject("Fighter");
  }

  template <class T>
  T& Get() const {
    return *jet->GetComponent<T>();
  }

  void Hold(Key key, bool down = true) { platform.Post(KeyEvent{key, down}); }
  void Tap(Key key) {
    Hold(key);
    RunFrames();
    Hold(key, false);
    RunFrames();
  }

  Ref<SceneObject> jet;
};

}  // namespace zelmar
