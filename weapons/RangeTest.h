#pragma once

#include "engine/ui/text/Text.h"
#include "support/EngineTest.h"
#include "weapons/health/FighterLifeSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {

/// Counts the damage that it is dealt, and never dies.
class PracticeTarget : public Component, public LifeSystem {
 public:
  int LifeCurrent() const override { return 40; }
  int LifeMax() const override { return 100; }
  void SetLifeCurrent(int) override {}
  void AddLife(int) override {}
  void ReduceLife(EnmDeathCauses cause, int) override { ++hits[cause]; }

  std::map<EnmDeathCauses, int> hits;
};

/// The player's real jet and display, with the jet held still at (0, 2000, 0) and facing along +z.
class RangeTest : public EngineTest {
 protected:
  /// `fighter` is Lua for a further body of the jet, and `others` for more top objects.
  void LoadRange(const std::string& fighter = {}, const std::string& others = {},
                 const std::string& scene = "Gameplay_Campaign") {
    LoadScene(R"(return {
      object "EnvironmentCenter" { EnvironmentAreaSettings {} },
      object "Crew" { CreationHandler { calls = call("/Fighter", "FighterSwitcher.Fighter_Switch") } },
      require "kit/player" { position = { 0, 2000, 0 }, FighterFlightSystem { enabled = false }, )" +
                  fighter + "}, " + others + "}",
              scene);
    RunFrames(2);
    jet = FindObject("Fighter");
    missiles = jet->GetComponent<FighterMissileSystem>();
    life = jet->GetComponent<FighterLifeSystem>();
  }

  static std::string TextOf(std::string_view path) { return Find<Text>(path)->GetText(); }

  Ref<SceneObject> jet;
  Ref<FighterMissileSystem> missiles;
  Ref<FighterLifeSystem> life;
};

}  // namespace zelmar
