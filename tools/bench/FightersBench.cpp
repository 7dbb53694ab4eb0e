/*
 * Times frames of computer fighters in combat, in a small and a large battle. Measure builds a new
 * engine for each scene, lets the fighters close in on each other, times a steady frame and then
 * counts who is flying and fighting. The counts show whether the time was really taken in combat.
 */
#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {
namespace {

// Long enough for them to be at each other's throats.
constexpr double kWarmUpSeconds = 60;
// So that nobody dies, and the battle does not thin out before it is timed.
constexpr int kLifeOfTheTimed = 1'000'000'000;
constexpr int kFramesPerRound = 120;

struct Battle {
  double milliseconds;
  int fighters, fighting;
};

Battle Measure(const std::string& scene) {
  HeadlessPlatform platform;
  Engine engine(platform, EngineOptions{{ProgramFolder() / "fixtures" / "dogfight"}});
  SceneManager::Load(scene);
  // Counts on the clock starting near zero with each new engine. A clock that ran on from the
  // first battle would end the second warm-up at once.
  while (Time::PreciseNow() < kWarmUpSeconds) {
    engine.RunFrame();
    for (const Ref<AIFighterLifeSystem>& life : FindComponents<AIFighterLifeSystem>()) {
      // Repeated after each frame, so that fighters who join later are covered too. Those already
      // at zero stay dead.
      if (life->LifeCurrent() > 0) life->SetLifeCurrent(kLifeOfTheTimed);
    }
  }
  Battle battle{SteadyMilliseconds([&] { engine.RunFrame(); }, kFramesPerRound), 0, 0};
  for (const Ref<AIFighterCenterControlSystem>& pilot : FindComponents<AIFighterCenterControlSystem>()) {
    ++battle.fighters;
    const std::string state = pilot->CurrentState();
    // States are compared by name, so renaming one of these classes would lower the count without
    // any error.
    if (state == "AIFighterChaseState" || state == "AIFighterAttackState" || state == "AIFighterEvadeState")
      ++battle.fighting;
  }
  return battle;
}

}  // namespace

void BenchFighters(Report& report) {
  const Battle twenty = Measure("Dogfight");
  report.Figure("of 20 fighters, those in the air", twenty.fighters, "");
  report.Figure("of them, those chasing, attacking or evading", twenty.fighting, "");
  report.AtMost("a frame of 20 fighters in combat", twenty.milliseconds, "ms", 0.5);
  const Battle crowd = Measure("Crowd");
  report.Figure("of 200 fighters, those in the air", crowd.fighters, "");
  report.Figure("of them, those chasing, attacking or evading", crowd.fighting, "");
  report.Figure("a frame of 200 fighters in combat", crowd.milliseconds, "ms");
}

}  // namespace zelmar
