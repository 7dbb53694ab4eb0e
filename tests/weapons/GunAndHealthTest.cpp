/*
 * Tests the jet's gun, its bullets and the jet's life on a small range scene. The gun tests switch
 * off the parts that would drive the trigger, hold it themselves frame by frame, and then read
 * bullets, heat, pools or text on the display. The bullet tests spawn a bullet from its pool and
 * fire it at a thin target a few units ahead, so that a single frame decides the result. The life
 * tests hurt or move the jet and let time run just short of a limit and then past it. Frames last
 * a sixtieth of a second unless a test sets another step.
 */
#include "engine/effects/DebugLines.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "framework/run/Temp.h"
#include "missions/player/PlayerHandler.h"
#include "platform/Heap.h"
#include "support/LoggedEvents.h"
#include "weapons/LayerMaskExtensions.h"
#include "weapons/RangeTest.h"
#include "weapons/gun/Bullet.h"
#include "weapons/gun/FighterMachineGunSystem.h"
#include "weapons/health/DontGoThroughThings.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

using testing::ElementsAre;

// Thinner than any projectile's travel in a frame.
constexpr char kThinTarget[] = R"(object "Plate" {
  tag = "Enemy", layer = "Enemy", position = { 0, 2000, 1200 }, BoxCollider { size = { 120, 120, 0.2 } } })";

// `gun` belongs to the scene that was loaded last. A test that loads in a loop must read it again
// after each `Load`, as a reference kept from the round before would point into the old scene.
class GunTest : public RangeTest {
 protected:
  /// The gun starts after `setUp`, as it does after the jet's builder has given it its figures.
  void Load(const std::string& fighter = {}, const std::string& others = {},
            const std::function<void(FighterMachineGunSystem&)>& setUp = {}) {
    // The coordinator would let go of the trigger in every frame.
    LoadRange(
        "FighterHardwareInputSystem { enabled = false }, FighterMachineGunSystem { enabled = false }, " +
            fighter,
        others);
    // The scene holds the gun disabled, so `setUp` can still change its figures before it first
    // runs. The frame at the end then lets it start with them.
    gun = jet->GetComponent<FighterMachineGunSystem>();
    if (setUp) setUp(*gun);
    gun->SetEnabled(true);
    RunFrames();
  }

  // Pulls the trigger before each frame and does not release it afterwards; a test that needs the
  // release calls FireGun(false) itself.
  void HoldTrigger(int frames) {
    for (int i = 0; i < frames; ++i, RunFrames()) gun->FireGun(true);
  }

  Ref<FighterMachineGunSystem> gun;
};

// Heat rises by 3 and falls by 2 a second, a net gain of 1, so a limit of 10 is reached after
// about 600 frames of fire. From there it cools at 2 a second, which takes another 300 frames,
// during which the held trigger does nothing.
TEST_F(GunTest, FiresWithoutCarryOverThenOverheatsAndCoolsRightDown) {
  Load({}, {}, [](FighterMachineGunSystem& gun) {
    gun.openFireEffect = {};
    gun.openFireFPS = 25;
    gun.maxHeat = 10, gun.heatingSpeed = 3, gun.CDSpeed = 2;
  });
  HoldTrigger(60);
  // A shot is due every 0.04 s and a frame lasts about 0.017 s, so one leaves in every third
  // frame: 60 / 3 = 20. Carrying the remainder over to the next shot would give 25.
  EXPECT_NEAR(FindComponents<Bullet>().Count(), 20, 1);
  EXPECT_EQ(platform.GetDevice().vibrations.size(), 60u);

  // This makes 590 frames in all, just short of the 600 that overheat the gun.
  HoldTrigger(8 * 60 + 50);
  EXPECT_FALSE(gun->IsOverheated());
  // Now 850 frames have passed, still inside the cooldown that ends near 900. The last bullets
  // were fired some 250 frames ago and are gone from the air.
  HoldTrigger(20 + 4 * 60);
  EXPECT_TRUE(gun->IsOverheated());
  EXPECT_THAT(FindComponents<Bullet>(), testing::IsEmpty());
  // At 910 frames the gun has cooled right down and may fire again.
  HoldTrigger(60);
  EXPECT_FALSE(gun->IsOverheated());
}

TEST_F(GunTest, AnEmptyGunStillHeatsAndAnInfiniteOneReadsInfinity) {
  // A negative stock counts as 0. An infinite gun reports 1 bullet left whatever its stock is. A
  // stock of 50 loses 10 in 30 frames and leaves 40.
  const struct {
    bool infinite;
    int stock, left;
    const char* reads;
  } cases[] = {{false, -5, 0, "0"}, {true, 50, 1, "∞"}, {false, 50, 40, "40"}};
  for (const auto& [infinite, stock, left, reads] : cases) {
    Load({}, {}, [&](FighterMachineGunSystem& gun) {
      gun.bulletInfinite = infinite;
      gun.bulletMaxNum = stock;
      gun.openFireFPS = 25;
    });
    // Every third frame at 60 frames a second.
    HoldTrigger(30);
    EXPECT_EQ(gun->BulletsLeft(), left) << stock;
    EXPECT_EQ(TextOf("Gun Stock/Number"), reads) << stock;
    EXPECT_GT(gun->Heat(), 0) << stock;
    EXPECT_TRUE(gun->machineGunHUDInfo.fireGunPanel->IsActive()) << stock;
    // Letting go hides the sight at once.
    gun->FireGun(false);
    EXPECT_FALSE(gun->machineGunHUDInfo.fireGunPanel->IsActive()) << stock;
  }
}

TEST_F(GunTest, TenMinutesOfFireAtTwentyFramesASecondMissNothingAndLeakNothing) {
  // A frame of 0.05 s is longer than the 0.01 s between shots, and still one bullet leaves per
  // frame. That makes the number of hits at the end exact.
  platform.SetFrameSeconds(1.0 / 20);
  Load("FighterMissileSystem { _isInfiniteAmmo = true }", kThinTarget, [](FighterMachineGunSystem& gun) {
    gun.heatingSpeed = 0;
    gun.openFireFPS = 100;
    // The device keeps what it vibrated, as the count in the first gun test shows, and that record
    // would be measured as heap growth.
    gun.m_aVibrator = {};
  });
  PracticeTarget& plate = *FindObject("Plate")->AddComponent<PracticeTarget>();
  RunSeconds(1);

  // A round is 60 frames of 0.05 s, so 3 seconds, and 20 of them fill a minute.
  constexpr int kRoundFrames = 60, kRoundsAMinute = 20;
  const auto fight = [&](int minutes) {
    for (int round = 0; round < minutes * kRoundsAMinute; ++round) {
      missiles->LaunchMissile();
      missiles->LaunchSuperMissile();
      HoldTrigger(kRoundFrames);
    }
  };
  // Counts parked copies as well as those in use, so the total changes only when a pool makes or
  // loses a copy.
  const auto pooled = [] {
    int count = 0;
    for (const auto& root : World::Get().Roots())
      count += root->GetComponentsInChildren<PoolItem>(Inactive::Include).Count();
    return count;
  };
  // The first half fills the pools to the size this fight needs. Only after that can a growing
  // count or heap mean a leak.
  fight(5);
  const int copies = pooled();
  const std::int64_t heap = HeapBytesInUse();
  fight(5);
  EXPECT_EQ(pooled(), copies);
  EXPECT_LT(HeapBytesInUse() - heap, 256 * 1024);
  RecordProperty("copies", copies);
  RecordProperty("heapGrowth", static_cast<int>(HeapBytesInUse() - heap));

  // Lets the last projectiles reach the plate before the hits are counted.
  RunSeconds(8);
  // 10 minutes of 20 rounds of 60 frames make 12000 bullets, and one missile of each kind per
  // round makes 400. A single one passing through the thin plate fails the test.
  EXPECT_EQ(plate.hits[EnmDeathCauses::Bullet], 10 * kRoundsAMinute * kRoundFrames);
  EXPECT_EQ(plate.hits[EnmDeathCauses::Missile], 2 * 10 * kRoundsAMinute);
}

TEST_F(GunTest, ABulletWhoseTimeIsUpHitsNothingMoreAndGetsItsMaskBack) {
  const struct {
    float lifetime;
    int hits;
  } cases[] = {{0, 0}, {1, 1}};
  // With no lifetime the bullet ends before it tests its path, so it must not hit even though the
  // plate is within a frame's flight.
  for (const auto& [lifetime, hits] : cases) {
    Load({}, kThinTarget);
    PracticeTarget& plate = *FindObject("Plate")->AddComponent<PracticeTarget>();
    // One frame's flight crosses the plate.
    Bullet& bullet = *SpawnPooled(gun->bulletTemplate, {0, 2000, 1197}, Quat())->GetComponent<Bullet>();
    // Read before `OpenFire`, which takes the shooter's layer out of the mask so that the bullet
    // cannot hit its own jet.
    const LayerMask mask = bullet.collisionDetectLayer;
    bullet.autoDestroyTime = lifetime;
    bullet.OpenFire(jet, Vec3(0));
    EXPECT_FALSE(LayerMaskExtensions::Contains(bullet.collisionDetectLayer, jet->Layer()));
    RunFrames();
    EXPECT_EQ(plate.hits[EnmDeathCauses::Bullet], hits) << lifetime;
    EXPECT_TRUE(bullet.IsInPool()) << lifetime;
    // The pool hands the same bullet out again, so a layer left out here would stay unhittable for
    // the next shot. The jet's layer and the bullet's own are both in the mask afterwards.
    EXPECT_EQ(bullet.collisionDetectLayer,
              mask | LayerMask::Only(jet->Layer()) | LayerMask::Only(bullet.Owner().Layer()));
  }
}

TEST_F(GunTest, OnlyTheFirstImpactThatSuitsTheSurfaceIsShown) {
  Load({}, R"(object "Sea" {
    layer = "Ground", position = { 0, 2000, 1200 }, BoxCollider { size = { 120, 120, 0.2 } } })");
  Bullet& bullet = *SpawnPooled(gun->bulletTemplate, {0, 2000, 1197}, Quat())->GetComponent<Bullet>();
  // The impacts on the player, the sea, the land and anything else.
  List<Projectile::ImpactEffectInfo>& impacts = bullet.impactEffectInfoArray;
  const int sea = FindObject("Sea")->Layer();
  // Both entries have to match the sea's layer, or the test would not show that their order
  // decides.
  ASSERT_TRUE(LayerMaskExtensions::Contains(impacts[1].hitMatchLayer, sea));
  ASSERT_TRUE(LayerMaskExtensions::Contains(impacts.back().hitMatchLayer, sea));
  const Ref<Pool> splashes = PoolOf(impacts[1].effect), hits = PoolOf(impacts.back().effect);
  // Sizes are read before the shot; an effect that is shown leaves its pool's queue, which is then
  // one shorter.
  const std::size_t parkedSplashes = splashes->ObjectQueue().size(), parkedHits = hits->ObjectQueue().size();
  bullet.OpenFire(jet, Vec3(0));
  RunFrames();
  ASSERT_TRUE(bullet.IsInPool());
  EXPECT_EQ(impacts[1].m_EffectPool, splashes) << "found on first use";
  EXPECT_EQ(splashes->ObjectQueue().size(), parkedSplashes - 1);
  EXPECT_EQ(hits->ObjectQueue().size(), parkedHits);
  EXPECT_FALSE(impacts.back().m_EffectPool) << "a later entry is not even looked at";
}

TEST_F(GunTest, ABulletSetToDrawShowsEachStretchItTests) {
  for (const bool debugDraw : {false, true}) {
    Load();
    Bullet& bullet = *SpawnPooled(gun->bulletTemplate, {5000, 2000, 0}, Quat())->GetComponent<Bullet>();
    bullet.debugDraw = debugDraw;
    bullet.OpenFire(jet, Vec3(0));
    for (int frame = 0; frame < 3; ++frame) {
      RunFrames();
      EXPECT_EQ(DebugLines::CountThisFrame(), debugDraw ? 1 : 0) << frame;
    }
  }
}

TEST(LayerMaskExtensionsTest, ALayerIsTakenModulo32) {
  // The layer picks a bit by its remainder: 42 is 10 modulo 32 and finds bit 10, which is 1024,
  // and -1 finds bit 31.
  const struct {
    std::uint32_t mask;
    int layer;
    bool contains;
  } cases[] = {{1024, 10, true}, {1024, 9, false}, {1024, 42, true}, {1u << 31, -1, true}, {0, 0, false}};
  for (const auto& [mask, layer, contains] : cases) {
    EXPECT_EQ(LayerMaskExtensions::Contains(LayerMask{mask}, layer), contains) << mask << " " << layer;
  }
}

using HealthTest = RangeTest;

TEST_F(HealthTest, TheLifeTextTurnsRedBelowAQuarter) {
  LoadRange();
  EXPECT_EQ(life->warningHealth, life->lifeMax / 4);
  for (const int quarter : {0, 1}) {
    // With `quarter` 0 the life is one point below the limit and the text is red; with 1 it is
    // exactly at the limit and stays white.
    life->m_LifeCurrent = life->lifeMax / 4 - 1 + quarter;
    RunFrames();
    EXPECT_EQ(life->lifeHP_txt->GetColor(), quarter ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1)) << quarter;
  }
}

TEST_F(HealthTest, AContactOnALayerInBothMasksCostsTwice) {
  LoadRange(
      {},
      R"(object "Rammer" { layer = "Enemy", position = { 0, 2000, 500 }, SphereCollider { radius = 3 } })");
  life->lifeMax = life->m_LifeCurrent = 100;
  life->collideLossPercent = 30;
  // Puts the enemy's layer into the ground mask too, so one contact is handled once as ground and
  // once as enemy. Each costs 29 of the 100 points, which leaves 42.
  life->collideLossLayerMask = LayerMask::Everything();
  // Made after the loading, so that events from the start of the scene do not count.
  LoggedEvents events;
  FindObject("Rammer")->SetPosition(jet->Position());
  RunFrames();
  EXPECT_EQ(life->LifeCurrent(), 100 - 2 * 29);
  EXPECT_THAT(events.Take(), ElementsAre("lvl_fail_collide_ground", "lvl_fail_collide_enemy"));
}

TEST_F(HealthTest, RecoveryWaitsAfterEachHitAndTheTutorialCannotKill) {
  LoadRange({}, {}, "Tutorial");
  life->lifeMode = FighterLifeSystem::LifeMode::Recover;
  // These 5 seconds would shorten the wait if the hit did not start it afresh.
  RunSeconds(5);
  life->ReduceLife(EnmDeathCauses::Missile, 1000000);
  // The hit is far larger than the life, yet 1000 points remain. At 9.9 s nothing has come back;
  // by 10.1 s the first 50 points have.
  RunSeconds(9.9f);
  EXPECT_EQ(life->LifeCurrent(), 1000);
  RunSeconds(0.2f);
  EXPECT_EQ(life->LifeCurrent(), 1050);
}

TEST_F(HealthTest, ADuelRespawnsTheSwitchedOffJetUnlessTheSceneHasGoneOrTheDuelIsOver) {
  enum class Meanwhile { Nothing, SceneLeft, DuelDecided };
  for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::SceneLeft, Meanwhile::DuelDecided}) {
    LoadRange({}, {}, "Gameplay_OneVsOne");
    // This flag is shared by the whole program, so each round sets it before the jet dies and
    // clears it at the end for the tests that follow.
    Temp::IsLevelEnded = false;
    int respawns = 0, endings = 0;
    life->_jetRespawnEvent += [&] { ++respawns; };
    life->_levelEndEvent += [&] { ++endings; };
    life->unitDieEffect = life->UnitDestroyEffect = {};
    life->DestroyJet();
    // Stops between the jet's being switched off and its respawn, which falls in the 2 seconds
    // after the scene or the flag has changed.
    RunSeconds(4);
    EXPECT_FALSE(jet->IsActive());
    if (meanwhile == Meanwhile::SceneLeft) LoadScene("return {}");
    if (meanwhile == Meanwhile::DuelDecided) Temp::IsLevelEnded = true;
    RunSeconds(2);
    EXPECT_EQ(respawns, meanwhile == Meanwhile::Nothing ? 1 : 0);
    EXPECT_EQ(endings, 0);
    Temp::IsLevelEnded = false;
  }
}

TEST_F(HealthTest, AWallStopsTheJetButNotAJetThatIsSetDownBehindIt) {
  LoadScene(R"(return {
    object "Wall" { layer = "Terrain", position = { 0, 0, 100 }, BoxCollider { size = { 99, 99, 2 } } },
    object "Jet" { layer = "Player", DontGoThroughThings { bounds = { size = { 8, 4, 8 } } } } })");
  const Ref<SceneObject> flyer = FindObject("Jet");
  flyer->SetPosition({0, 0, 300});
  RunFrames();
  // The wall is 2 thick, so its near face is at 99. The jet stops 2 before it, half the smallest
  // side of its bounds.
  EXPECT_THAT(flyer->Position(), IsNear({0, 0, 97}, 0.1f));

  flyer->SetPosition({0, 0, 300});
  // Without this the next check would again span the way from 97 to 300, meet the wall and pull
  // the jet back.
  flyer->GetComponent<DontGoThroughThings>()->ForgetPreviousPosition();
  RunFrames();
  EXPECT_THAT(flyer->Position(), IsNear({0, 0, 300}));
}

// A reset, a respawn and a checkpoint all set the jet down this way.
TEST_F(HealthTest, AJetThatIsSetDownBehindAWallStaysThere) {
  LoadRange({}, R"(object "Wall" {
    layer = "Terrain", position = { 0, 2000, 300 }, BoxCollider { size = { 99, 99, 2 } } })");
  PlayerHandler::Instance->Teleport({0, 2000, 600}, Quat());
  RunFrames(2);
  EXPECT_THAT(jet->Position(), IsNear({0, 2000, 600}, 1));
}

}  // namespace
}  // namespace zelmar
