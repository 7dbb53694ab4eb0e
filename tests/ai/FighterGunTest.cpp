#include "ai/fighter/AIFighterMachineGunSystem.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using FighterGun = EngineTest;

constexpr int kFramesPerSecond = 60;

// With the defaults, 25 shots a second come out as every third frame at 60 frames a second; heat grows by 3
// and falls by 2 a second, so the gun overheats after 10 seconds of fire and is silent for the 5 seconds that
// it takes to cool right down.
TEST_F(FighterGun, FiresEveryThirdFrameUntilItOverheatsAndThenCoolsRightDown) {
  platform.SetFrameSeconds(1.0 / kFramesPerSecond);
  LoadScene(R"(return {
    object "PoolManager" { PoolManager {} },
    object "Fighter" { position = { 0, 1000, 0 }, AIFighterMachineGunSystem {
      bulletTemplate = template "weapons/EnemyBullet", openFirePoints = { "Muzzle" },
    }, object "Muzzle" { position = { 0, 0, 10 } } },
  })");
  AIFighterMachineGunSystem& gun = *Find<AIFighterMachineGunSystem>("Fighter");
  const auto fire = [this, &gun](float seconds) {
    const int before = gun.BulletsLeft();
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      gun.FireGun(true);
      RunFrames();
    }
    return before - gun.BulletsLeft();
  };

  EXPECT_EQ(fire(0.5f), 10);
  // Overheats at ten seconds, with 9.5 seconds of it in this stretch.
  EXPECT_NEAR(fire(9.6f), 190, 2);
  EXPECT_EQ(fire(4.8f), 0) << "fired again before it had cooled";
  EXPECT_GT(fire(0.5f), 0) << "never cooled";
}

}  // namespace
}  // namespace zelmar
