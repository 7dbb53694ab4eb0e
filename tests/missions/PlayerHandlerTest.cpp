/*
 * Tests the player's jet through a mission: shields and their ad reward, death and respawn,
 * gravity after a fall, and the control hints. `TakeOff` starts a mission with a fresh jet, so
 * values that should count from the start are set before it. A second call stands for the next
 * mission and shows what static or pending state is left over.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/player/PlayerHandler.h"
#include "missions/player/PowerUpsHandler.h"
#include "progress/items/SO_PowerUp.h"
#include "support/JetTest.h"
#include "support/LoggedEvents.h"
#include "weapons/health/FighterLifeSystem.h"

namespace zelmar {
namespace {

using Player = JetTest;

TEST_F(Player, EachShieldIsSpentOnceAndAnAdBuysMore) {
  // The stored 9 is not what the mission offers: the count reads 1 after the first shield and AD
  // after the second, so it started from two.
  Prefs::SetInt("Shield_PowerUpsCount", 9);
  TakeOff();
  const Ref<SO_PowerUp> shield = SO_PowerUpsManager::Instance()->_powerUpsCls.Shield;
  const Text& count = *ControlsHandler::Instance->_shieldUI.TxtAmmoCount;
  PlayerHandler& player = Get<PlayerHandler>();

  for (const char* left : {"1", "AD"}) {
    // The shield is asked for twice, by key and by call, but the count drops only by one because
    // the first is still up.
    Tap(Key::E);
    player.PowerUp(shield);
    player.ShieldHit(jet->Position() + kUp);
    EXPECT_EQ(count.GetText(), left);
    // The two waits end 0.2 s before and 0.1 s after the shield's duration.
    RunSeconds(shield->Duration - 0.2f);
    EXPECT_TRUE(player.IsInvincible());
    RunSeconds(0.3f);
    EXPECT_FALSE(player.IsInvincible() || FindObject("Bubble"));
  }

  // With no shield left the bubble still appears but gives no protection, so the two are checked
  // separately.
  player.PowerUp(shield);
  EXPECT_TRUE(FindObject("Bubble"));
  EXPECT_FALSE(player.IsInvincible());

  LoggedEvents events;
  Get<PowerUpsHandler>().AdRewardReceived(shield);
  EXPECT_EQ(count.GetText(), "2");
  EXPECT_EQ(Prefs::GetInt("Shield_PowerUpsCount"), 2);
  EXPECT_THAT(events.Take(), testing::ElementsAre("AdRewardPassed", "AdRewardPassed_Shield_2"));
}

TEST_F(Player, ADeadJetFallsAndBlowsUpAndRespawnsFlyingStraight) {
  TakeOff();
  PlayerHandler& player = Get<PlayerHandler>();
  // Nearly used up, so that the refill at the respawn can be seen.
  Get<FighterLifeSystem>().SetLifeCurrent(1);
  player.PlayDeathSequence();
  // The jet is still falling at 2.9 s and switched off by 3.1 s.
  RunSeconds(2.9f);
  EXPECT_EQ(VirtualCamera::Live()->Name(), "Death Camera");
  EXPECT_LT(jet->Position().y, 1470);
  RunSeconds(0.2f);
  EXPECT_FALSE(jet->IsActive());

  player.RespawnPlayer();
  RunSeconds(2);
  EXPECT_EQ(VirtualCamera::Live()->Name(), "Chase Camera");
  EXPECT_EQ(Get<FighterLifeSystem>().LifeCurrent(), Get<FighterLifeSystem>().lifeMax);
  EXPECT_NEAR(jet->Position().y, 1500, 1);
  EXPECT_GT(jet->Position().z, 90);
  EXPECT_THAT(player.JetModel->Up(), IsNear(kUp));
}

// Whatever the body's gravity was when the player started, the end of a fall gives it back.
TEST_F(Player, EndingAFallRestoresTheBodysOwnGravity) {
  for (const bool usesGravity : {false, true}) {
    TakeOff(fmt::format("RigidBody {{ usesGravity = {} }}", usesGravity));
    PlayerHandler& player = Get<PlayerHandler>();
    player.EnablePlayer();
    player.PlayDeathSequence();
    // The fall switches gravity on whatever the body had before, so only the check after the reset
    // tells the two cases apart.
    EXPECT_TRUE(Get<RigidBody>().UsesGravity());
    player.ResetPhysics();
    EXPECT_EQ(Get<RigidBody>().UsesGravity(), usesGravity);
  }
}

TEST_F(Player, NeitherAResetNorADeathCarriesOverToTheNextMission) {
  TakeOff();
  Is::MissionResetCalled = true;
  Get<PlayerHandler>().PlayDeathSequence();
  TakeOff();
  EXPECT_FALSE(Is::MissionResetCalled);
  // Longer than the fall of about 3 s, so a death sequence left over from the first mission would
  // have switched the new jet off by now.
  RunSeconds(4);
  EXPECT_TRUE(jet->IsActive());
}

TEST_F(Player, OnlyThisLevelsHintsAreShownAndOnlyOnce) {
  // The selected index counts from 0 and the hints' `LevelIndex` from 1, so index 1 matches the
  // entry with 2.
  Temp::SelectedLevelIndex = 1;
  LoadScene(R"(return {
    object "Controls" { ControlsHandler { _tutorialControls = {
      { LevelIndex = 2, ShowOnStart = false, UiGos = { "/Ours" } }, { LevelIndex = 1, UiGos = { "/Theirs" } } } } },
    object "Ours" {}, object "Theirs" {},
  })",
            "Gameplay_Campaign");
  // Each value is the state before the call in that pass: hidden at first, shown by the first
  // call, hidden by the second and not brought back by the third.
  for (const bool shown : {false, true, false, false}) {
    EXPECT_EQ(bool(FindObject("Ours")), shown);
    EXPECT_TRUE(FindObject("Theirs"));
    ControlsHandler::Instance->ShowControlsTutorial();
  }
}

}  // namespace
}  // namespace zelmar
