/*
 * Tests the two prize wheels, the needle that flicks against their pegs, and the functions that
 * add rewards. The fortune wheel spends a ticket, spins to an angle and pays by that angle, while
 * the small wheel draws an index and shows a reward. Tests either run the spin in simulated time
 * or set the resting place directly. Payments are read back from preferences and from the missile
 * data.
 */
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "progress/hangar/MenuManager.h"
#include "progress/missiles/Missiles_Data.h"
#include "progress/rewards/SO_RewardsManager.h"
#include "progress/tolvane/SpinWheelController.h"
#include "progress/wheel/FortuneWheelManager.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

class Wheels : public EngineTest {
 protected:
  // A wheel with its prize pictures, and a menu that holds one missile type of each range.
  Ref<FortuneWheelManager> LoadFortuneWheel() {
    // The starting counts differ, 10 and 20, so a payment to the wrong range shows up in the
    // results.
    WriteData("assets/test_wheel", R"(return {
      Missiles_Data "Short" { missileName = "Short", _startMissilesCount = 10 },
      Missiles_Data "Long" { missileName = "Long", _startMissilesCount = 20 },
    })");
    LoadScene(R"(
      local function picture(name) return object(name) { active = false, object "Caption" { UiRect {}, Text {} } } end
      return {
        instance "SoundManager",
        object "Fortune" {
          FortuneWheelManager { _circle = "Wheel", rewardRecievedPanel = "Prize", LrMissileRcvd = "LR",
                                SrMissileRcvd = "SR", CashRcvd = "Cash", FlaresRcvd = "Flares" },
          object "Wheel" {},
          object "Prize" { active = false, picture "LR", picture "SR", picture "Cash", picture "Flares" },
        },
      })");
    // Only the menu's missile lists: the rest of the hangar is not here.
    const Ref<SceneObject> hangar = Spawn("Hangar");
    // The object is switched off before the menu is added, so the component joins an inactive
    // object while its lists are still empty.
    hangar->SetActive(false);
    menu = hangar->AddComponent<MenuManager>();
    menu->SRmissiles_Datas = {Assets::Load<Missiles_Data>("Short")};
    menu->LRmissiles_Datas = {Assets::Load<Missiles_Data>("Long")};
    MenuManager::instance = menu;
    return Find<FortuneWheelManager>("Fortune");
  }

  // Empty until LoadFortuneWheel has run; tests use it to set and read the missile counts.
  Ref<MenuManager> menu;
};

TEST_F(Wheels, TheFortuneWheelTakesOneTicketForOneSpinAndPaysWhereItRests) {
  const Ref<FortuneWheelManager> wheel = LoadFortuneWheel();
  Prefs::SetInt("SpinWheelTickets", 2);
  wheel->TurnWheel();
  // Kept so that the second tap can be shown to leave the target alone.
  const float target = wheel->_finalAngle;
  RunSeconds(4);
  // A second tap in mid-spin neither spends a ticket nor starts again.
  wheel->TurnWheel();
  EXPECT_EQ(wheel->_finalAngle, target);
  EXPECT_EQ(Prefs::GetInt("SpinWheelTickets"), 1);

  // Together with the four seconds above this makes 10.5, enough for the spin to end.
  RunSeconds(6.5f);
  EXPECT_FALSE(wheel->IsStarted());
  // The resting angle drops whole turns and keeps its sign, as fmod does: a target of -1890 would
  // rest at -90.
  EXPECT_EQ(wheel->_startAngle, std::fmod(target, 360.0f));
  EXPECT_TRUE(FindObject("Prize"));
  Prefs::SetInt("SpinWheelTickets", 0);
  // With no ticket left the wheel must refuse to start.
  wheel->TurnWheel();
  EXPECT_FALSE(wheel->IsStarted());
}

TEST_F(Wheels, EachRestingAngleHasItsPrize) {
  struct Case {
    float angle;
    int cash, flares, shortRange, longRange;
  };
  const Ref<FortuneWheelManager> wheel = LoadFortuneWheel();
  // Sectors lie 45 degrees apart and the angles run negative. At -45 the long-range count goes
  // from 20 to 50, at -90 there is 25000 cash, and at -135 flares rise from 300 to 330. Zero and
  // -360 are the same sector and pay the same 5000. The last case, -44, matches no sector and pays
  // nothing.
  for (const Case& c :
       {Case{-45, 0, 300, 10, 50}, Case{-90, 25000, 300, 10, 20}, Case{-135, 0, 330, 10, 20},
        Case{-180, 0, 300, 35, 20}, Case{-225, 0, 300, 10, 120}, Case{-270, 50000, 300, 10, 20},
        Case{-315, 0, 300, 40, 20}, Case{0, 5000, 300, 10, 20}, Case{-360, 5000, 300, 10, 20},
        Case{-44, 0, 300, 10, 20}}) {
    // Cash and flares live in preferences and the missile counts in the loaded data, so both have
    // to be reset or one case's prize would show in the next.
    Prefs::Store().DeleteAll();
    menu->SRmissiles_Datas[0]->leftMissiles = 10;
    menu->LRmissiles_Datas[0]->leftMissiles = 20;
    // Setting the resting angle directly tests the payment without a spin or a ticket.
    wheel->_startAngle = c.angle;
    wheel->GiveAwardByAngle();
    EXPECT_EQ(Prefs::Store().GetInt("cash"), c.cash) << c.angle;
    EXPECT_EQ(Prefs::GetInt("FlaresLeft", 300), c.flares) << c.angle;
    EXPECT_EQ(menu->SRmissiles_Datas[0]->leftMissiles, c.shortRange) << c.angle;
    EXPECT_EQ(menu->LRmissiles_Datas[0]->leftMissiles, c.longRange) << c.angle;
  }
}

// Rewards are numbered clockwise from the needle, and the wheel turns back by the drawn number of sectors.
TEST_F(Wheels, TheSmallWheelShowsTheRewardUnderItsNeedle) {
  LoadScene(R"(
    local rewards = {}
    for n = 1, 8 do rewards[n] = { count = 10 * n } end
    return object "Lucky" {
      SpinWheelController { rewards = rewards, Wheel = "Wheel", Curve = { { 0, 0 }, { 1, 1 } },
                            ResultPanel = "Result", ResultCount = "Result/Count" },
      object "Wheel" {},
      object "Result" { active = false, object "Count" { UiRect {}, Text { text = "before" } } },
    })");
  const Ref<SpinWheelController> wheel = Find<SpinWheelController>("Lucky");
  // There are eight rewards of 10 to 80. A draw of 3 turns the wheel back three sectors, which
  // brings reward (8 - 3) % 8 = 5, counted from zero, under the needle: x60. A draw of 7 gives
  // index 1, x20, and 0 stays on x10.
  for (const auto& [drawn, shown] : {std::pair(3, "x60"), std::pair(0, "x10"), std::pair(7, "x20")}) {
    wheel->ShowResult(drawn);
    EXPECT_EQ(Find<Text>("Result/Count")->GetText(), shown) << drawn;
    // The panel closes by itself within this time, so the next draw starts with it hidden.
    RunSeconds(3.4f);
    EXPECT_FALSE(FindObject("Result"));
  }

  wheel->TurnWheel();
  const float end = wheel->EndAngle();
  RunSeconds(1);
  wheel->TurnWheel();
  EXPECT_EQ(wheel->EndAngle(), end);
  // One of eight sectors is 45 degrees, so a draw of 3 must end at -135. A draw of 0 yields
  // negative zero, which still compares equal to zero.
  EXPECT_EQ(std::fmod(end, 360.0f), -static_cast<float>(wheel->DrawnIndex() * 45 % 360));
  RunSeconds(9);
  EXPECT_FALSE(wheel->IsStarted());
  EXPECT_TRUE(FindObject("Result"));
}

TEST_F(Wheels, TheNeedleFlicksAsThePegsGoBy) {
  LoadScene(R"(return object "Lucky" {
    SpinWheelController { rewards = { { count = 1 }, { count = 2 } }, Wheel = "Disc", Curve = { { 0, 0 }, { 1, 1 } },
                          SpinWheelArrowCollider = "Needle" },
    object "Disc" { object "Peg" { position = { 0, 100, 0 }, Trigger2D { radius = 6 } } },
    object "Needle" { position = { 0, 112, 0 }, Needle {}, Trigger2D { radius = 6, center = { 0, -10 } } },
  })");
  // With the peg at the top its centre is at height 100 and the needle's trigger is at 112 - 10 =
  // 102. Both radii are 6, so the circles overlap as the peg passes.
  Find<SpinWheelController>("Lucky")->TurnWheel();
  float highest = 0;
  // The tilt is sampled after every frame because the peak lasts only briefly. The loop also has
  // to outlast the spin, since the needle must hang straight again afterwards.
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    float z = FindObject("Needle")->LocalEulerAngles().z;
    // An angle above 180 is a tilt the other way: 350 counts as -10. Without this a small backward
    // swing would pass for the highest.
    highest = std::max(highest, z > 180 ? z - 360 : z);
  }
  EXPECT_NEAR(highest, 45, 1);
  EXPECT_NEAR(FindObject("Needle")->LocalEulerAngles().z, 0, 1e-3);
}

TEST_F(Wheels, TheAddersStoreWhatTheyGiveFromTheirDefaults) {
  const Ref<SO_RewardsManager> rewards = SO_RewardsManager::Instance();
  rewards->AddFlares(5);
  // Nothing was stored before, so the sum starts from the default of 300; super missiles start
  // from 3 and tickets from 0.
  EXPECT_EQ(Prefs::GetInt("FlaresLeft"), 305);
  rewards->AddSuperMissiles(2);
  EXPECT_EQ(Prefs::GetInt("SuperMissilesCount"), 3 + 2);
  rewards->AddSpinWheelTickets(2);
  EXPECT_EQ(Prefs::GetInt("SpinWheelTickets"), 2);

  const int shortRange = rewards->_sRMissiles_Datas[0]->leftMissiles;
  const int longRange = rewards->_lRMissiles_Datas[0]->leftMissiles;
  // Both crate functions give 25000 cash and 50 missiles to the first entry of each range,
  // whatever number is passed: 1 and 999 pay alike.
  rewards->AddCrateItems(1);
  rewards->AddCrateItemsz(999);
  EXPECT_EQ(Prefs::GetInt("cash"), 2 * 25000);
  EXPECT_EQ(rewards->_sRMissiles_Datas[0]->leftMissiles, shortRange + 2 * 50);
  EXPECT_EQ(rewards->_lRMissiles_Datas[0]->leftMissiles, longRange + 2 * 50);
  // Without a hangar's menu or a sound manager, each refresh and sound that was skipped says so.
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr("SafeInvoke Error")));
  // Each also matches an empty list, so this line is what proves that errors were reported.
  EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace zelmar
