#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ai/FighterViews.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr char kPatrol[] = "AIFighterPatrolState";
constexpr char kChase[] = "AIFighterChaseState";
constexpr char kAttack[] = "AIFighterAttackState";
constexpr char kEvade[] = "AIFighterEvadeState";
constexpr char kAvoidHit[] = "AIFighterAvoidHitState";
constexpr char kDie[] = "AIFighterDieState";
enum Difficulty { Easy, Medium, Hard, Ultimate };

class Dogfight : public EngineTest {
 protected:
  Dogfight() {
    std::ostringstream battle;
    battle << std::ifstream(ProgramFolder() / "fixtures/dogfight/scenes/Battle.lua").rdbuf();
    WriteData("scenes/Battle", battle.str());
  }

  /// Takes the errors that a fighter is allowed to log: its die state announces itself in debug builds.
  void ExpectNoErrorsButDeaths() {
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("OnEnter()"));
  }
};

/// Watches every fighter, frame by frame, and notes what should not happen.
class Watch {
 public:
  void Look(double now) {
    std::set<const SceneObject*> present;
    for (const FighterView& fighter : ViewFighters()) {
      present.insert(fighter.object);
      Track& track = m_Tracks[fighter.object];
      const bool isNew = !track.present;
      track.present = true;
      if (isNew) Arrive(fighter, track, now);
      Follow(fighter, track, now);
    }
    for (auto& [object, track] : m_Tracks) {
      if (!present.contains(object)) track.present = false;
    }
  }

  std::vector<std::string> faults;
  std::map<int, std::set<std::string>> statesByDifficulty;
  std::map<std::string, int> deathsBySide;
  int returns = 0;

 private:
  struct Track {
    bool present = false, hasDied = false, mustPatrol = false;
    std::string state;
    double stateSince = 0, stillSince = 0, offBeatSince = -1;
    Vec3 stillAt;
  };

  // A fighter comes from its pool: the first time, or again after its death.
  void Arrive(const FighterView& fighter, Track& track, double now) {
    if (track.hasDied) {
      ++returns;
      // A stray shot may have hit it in the frame that it came out.
      if (fighter.life < fighter.lifeMax * 0.95f)
        Fault(fighter, "came back with life " + std::to_string(fighter.life));
      if (fighter.tag != fighter.name) Fault(fighter, "came back tagged " + fighter.tag);
      if (!fighter.armed) Fault(fighter, "came back unarmed");
      track.mustPatrol = true;
    }
    track.hasDied = false;
    track.state.clear();
    track.stillAt = fighter.position;
    track.stillSince = now;
    track.offBeatSince = -1;
  }

  void Follow(const FighterView& fighter, Track& track, double now) {
    if (!IsFinite(fighter.position) || !IsFinite(fighter.forward)) Fault(fighter, "is lost in numbers");
    if (fighter.state != track.state) {
      if (track.mustPatrol && fighter.state != "FSMEntry" && fighter.state != kPatrol)
        Fault(fighter, "came back in " + fighter.state);
      if (fighter.state == kPatrol) track.mustPatrol = false;
      track.state = fighter.state;
      track.stateSince = now;
      statesByDifficulty[fighter.difficulty].insert(fighter.state);
      if (fighter.state == kDie) {
        track.hasDied = true;
        ++deathsBySide[fighter.name];
      }
    }

    const bool dead = fighter.state == kDie;
    if (dead && now - track.stateSince > 10) Fault(fighter, "lies dead but is not taken away");
    if (!dead && fighter.position.y < 0) Fault(fighter, "flies under the ground");
    if (dead || Distance(fighter.position, track.stillAt) > 30) {
      track.stillAt = fighter.position;
      track.stillSince = now;
    } else if (now - track.stillSince > 5) {
      Fault(fighter, "is stuck in " + fighter.state);
    }

    // Anything as slow to turn as these comes back from the far side of the battle in less than this.
    constexpr double kLongestWayBack = 60;
    if (fighter.state != kPatrol || fighter.offBeat <= 0) {
      track.offBeatSince = -1;
    } else if (track.offBeatSince < 0) {
      track.offBeatSince = now;
    } else if (now - track.offBeatSince > kLongestWayBack) {
      Fault(fighter, "patrols away from its beat");
      track.offBeatSince = now;
    }
  }

  void Fault(const FighterView& fighter, const std::string& what) {
    if (faults.size() < 20)
      faults.push_back(fmt::format("{} {} {}", fighter.name, static_cast<const void*>(fighter.object), what));
  }

  std::map<const SceneObject*, Track> m_Tracks;
};

// Nobody sits in the player's seat, so the fighters start without a player to chase. A pause halfway through
// runs frames that take no time.
TEST_F(Dogfight, TwentyFightersFightTenMinutesAndComeBackRoundAfterRound) {
  platform.SetFrameSeconds(1.0 / 30);
  LoadScene(R"(return (require "scenes/Battle")(1, 40))");
  Watch watch;
  const auto fly = [&](double seconds) {
    const double end = Time::PreciseNow() + seconds;
    while (Time::PreciseNow() < end) {
      RunFrames();
      watch.Look(Time::PreciseNow());
      ExpectNoErrorsButDeaths();
    }
  };
  fly(300);
  Time::SetScale(0);
  int attacksPaused = 0;
  for (int i = 0; i < 60; ++i, RunFrames()) {
    watch.Look(Time::PreciseNow());
    for (const FighterView& fighter : ViewFighters()) attacksPaused += fighter.state == kAttack;
  }
  Time::SetScale(1);
  fly(300);

  EXPECT_THAT(watch.faults, IsEmpty());
  EXPECT_GT(attacksPaused, 0);
  // The wreck of each round goes back to its pool before the next round takes it again.
  for (const SpawnerView& spawner : ViewSpawners()) EXPECT_FALSE(spawner.isEnd) << spawner.name;
  EXPECT_LE(ViewFighters().size(), 20u);
  EXPECT_GT(watch.deathsBySide["Enemy"], 10);
  EXPECT_GT(watch.deathsBySide["Ally"], 0);
  EXPECT_GT(watch.returns, 10);

  // Each difficulty's graph, with ground and units to avoid.
  for (const auto& [difficulty, states] : watch.statesByDifficulty) {
    SCOPED_TRACE(difficulty);
    for (const char* state : {kPatrol, kAvoidHit, kDie}) EXPECT_THAT(states, Contains(state));
    for (const char* state : {kChase, kAttack})
      EXPECT_EQ(states.contains(state), difficulty != Easy) << state;
    EXPECT_EQ(states.contains(kEvade), difficulty >= Hard);
  }
  EXPECT_EQ(watch.statesByDifficulty.size(), 4u);
}

TEST_F(Dogfight, ASpawnerRunsItsRoundsToTheEndAndSaysSo) {
  LoadScene(R"(
    local pieces = require "kit/level/pieces"
    return {
      object "PoolManager" { PoolManager {} },
      object "EnvironmentCenter" { EnvironmentAreaSettings {} },
      object "Empty Seat" { FighterFlightSystem { enabled = false } },
      object "Ground" { layer = "Ground", position = { 0, -50, 0 }, BoxCollider { size = { 60000, 100, 60000 } } },
      object "Enemies" {
        pieces.spawner("Enemy", {
          at = { 0, 1200, 0 }, radius = 600, patrol = "AroundSpawner", every = 0.5, { 2, "Easy" }, { 1, "Easy" },
          { 2, "Easy" },
        }),
      },
      object "Allies" {
        pieces.spawner("Ally", { at = { 400, 1200, 0 }, radius = 600, patrol = "AroundSpawner", { 4, "Hard" } }),
      },
      object "Counter" {
        AIFighterSpawnerCounter { faction = "Enemy", allSpawnerRoundIsEndEvent = call("/All Down", "SetActive", true) },
      },
      object "All Down" { active = false },
    })");
  Watch watch;
  while (!FindObject("All Down") && Time::Now() < 300) {
    RunFrames();
    watch.Look(Time::PreciseNow());
    ExpectNoErrorsButDeaths();
  }
  EXPECT_TRUE(FindObject("All Down"));
  EXPECT_THAT(watch.faults, IsEmpty());
  EXPECT_EQ(watch.deathsBySide["Enemy"], 5);
  EXPECT_GT(watch.returns, 0);
  const auto spawners = ViewSpawners();
  ASSERT_EQ(spawners.size(), 2u);
  EXPECT_EQ(spawners[0].roundIndex, 3);
  EXPECT_TRUE(spawners[0].isEnd);
}

// A round that the remote configuration allows only once the mission is under way.
TEST_F(Dogfight, ARoundAllowedLateStillHasItsFighters) {
  LoadScene(R"(
    local pieces = require "kit/level/pieces"
    return {
      object "PoolManager" { PoolManager {} },
      object "Enemies" { pieces.spawner("Enemy", { at = { 0, 1200, 0 }, every = 0.5, { 2, "Easy", extra = true } }) },
    })");
  RunSeconds(2);
  EXPECT_THAT(ViewFighters(), IsEmpty());
  DB_Firebase::Instance()->Data.IsShowAllLevelEnemies = true;
  RunSeconds(2);
  EXPECT_EQ(ViewFighters().size(), 2u);
  ExpectNoErrorsButDeaths();
}

// Its two waypoints were put in the same place: the fighter cruises straight on, as if it had no route,
// rather than circle the spot.
TEST_F(Dogfight, ARouteWithoutLengthLeavesTheFighterFlying) {
  LoadScene(R"(return {
    object "PoolManager" { PoolManager {} },
    object "Route" { Route { waypoints = { "A", "B" } }, object "A" { position = { 0, 900, 0 } }, object "B" { position = { 0, 900, 0 } } },
    instance "units/fighters/Enemy Easy F4" { position = { 0, 1000, 0 }, RouteProgressTracker { route = "/Route" } },
  })");
  RunSeconds(20);
  const std::vector<FighterView> fighters = ViewFighters();
  ASSERT_EQ(fighters.size(), 1u);
  EXPECT_EQ(fighters[0].state, kPatrol);
  EXPECT_TRUE(IsFinite(fighters[0].position));
  EXPECT_GT(Distance(fighters[0].position, Vec3(0, 1000, 0)), 500);
  ExpectNoErrorsButDeaths();
}

}  // namespace
}  // namespace zelmar
