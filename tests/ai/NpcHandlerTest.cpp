/*
 * Loads a scene around a jet prefab and drives its NpcHandler by direct calls. One test takes the
 * handler through enable, destroy and enable again, reading its tag after each call; the other has
 * it look up the jet's systems and inspects what it stored.
 */
#include "ai/units/NpcHandler.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using NpcHandlers = EngineTest;

// A tag that data gives the handler is the one that the jet comes back to life with.
TEST_F(NpcHandlers, BringTheJetBackWithTheTagItWasGiven) {
  const struct {
    const char* prevTag;
    const char* alive;
  } cases[] = {{"", "Enemy"}, {"Ally", "Ally"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prevTag);
    // The scene text goes through fmt::format, so its own braces are doubled and only the single
    // pair takes the tag.
    LoadScene(fmt::format(R"(return {{
      object "PoolManager" {{ PoolManager {{}} }},
      instance "units/fighters/Enemy Easy F4" {{ name = "Jet", NpcHandler {{ _prevTag = "{}" }} }},
    }})",
                          c.prevTag));
    NpcHandler& handler = *Find<NpcHandler>("Jet");
    handler.EnableNpc();
    EXPECT_EQ(handler.GetTag(), c.alive);
    handler.DestroyNpc();
    EXPECT_EQ(handler.GetTag(), "Destroyed");
    // With "Ally" given, the tag goes Ally, Destroyed, Ally: the second enable must not pick up
    // "Destroyed" as the tag to restore.
    handler.EnableNpc();
    EXPECT_EQ(handler.GetTag(), c.alive);
    EXPECT_EQ(handler.GetName(), "Jet");
  }
}

TEST_F(NpcHandlers, FindAllEightSystemsOfTheirJet) {
  LoadScene(R"(return {
    object "PoolManager" { PoolManager {} },
    instance "units/fighters/Enemy Easy F4" { name = "Jet", NpcHandler { Scripts = {} } },
  })");
  NpcHandler& handler = *Find<NpcHandler>("Jet");
  handler.FillScriptsCls();
  const NpcHandler::ClsScripts& found = handler.Scripts;
  // Each reference is reduced to whether it is set, so that one matcher can check them together.
  const bool systems[] = {bool(found.FighterCenterControlSystem), bool(found.FighterFlightSystem),
                          bool(found.FighterAimSystem),           bool(found.FighterMachineGunSystem),
                          bool(found.FighterMissileSystem),       bool(found.FighterSensorSystem),
                          bool(found.FighterLifeSystem),          bool(found.RouteProgressTracker)};
  EXPECT_THAT(systems, testing::Each(true));
}

}  // namespace
}  // namespace zelmar
