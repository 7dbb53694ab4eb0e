#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "missions/chest/CardRevealSystem.h"
#include "missions/chest/TreasureChestAnimator.h"
#include "platform/PlatformEvent.h"
#include "progress/items/SO_Chest.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

// A chest of three cash cards in a screen of its own, with three slots.
class LootChest : public EngineTest {
 protected:
  LootChest() {
    WriteData("assets/test_chest", R"(return {
      SO_Chest "Test Chest" { _items = { { "Card Cash", 100 }, { "Card Cash", 20 }, { "Card Cash", 3 } } },
    })");
    LoadScene(R"(
      local ui = require "kit/ui"
      local function slot(n) return ui.group("Slot " .. n) { anchor = "bottom", position = { n * 160 - 320, 20 }, size = { 150, 200 } } end
      return {
        object "Stage" {
          active = false,
          object "Chest" {
            TreasureChestAnimator { lidTransform = "Lid", lidRigidbody = "Lid", _cardRevealSystem = "/Reveal" },
            object "Lid" { RigidBody { kinematic = true } },
          },
        },
        ui.screen "Loot" {
          active = false,
          ui.label "Remaining" {},
          object "Spawn" { UiRect { size = 10 } }, object "Hover" { UiRect { size = 10, position = { 0, 80 } } },
          slot(1), slot(2), slot(3),
        },
        object "Open" {}, object "Close" {},
        object "Reveal" { CardRevealSystem {
          _btnOpenChestGo = "/Open", _btnCloseChestGo = "/Close",
          _relevantGos = { { Go = "/Loot", Activate = true }, { Go = "/Stage", Activate = true } },
          _cardTemplate = template "rewards/Card", spawnPoint = "/Loot/Spawn", hoverPoint = "/Loot/Hover",
          _cardSlots = { { "/Loot/Slot 1" }, { "/Loot/Slot 2" }, { "/Loot/Slot 3" } },
          _txtCardsRemaining = "/Loot/Remaining", _treasureChestAnimator = "/Stage/Chest",
        } },
      })");
    system = Find<CardRevealSystem>("Reveal");
  }

  void Tap() {
    platform.Post(TouchEvent{.finger = kMouseFinger, .phase = TouchPhase::Began, .position = {640, 360}});
    platform.Post(TouchEvent{.finger = kMouseFinger, .phase = TouchPhase::Ended, .position = {640, 360}});
    RunFrames();
  }

  static std::string Remaining() { return Find<Text>("Loot/Remaining")->GetText(); }
  static int Cash() { return Prefs::Store().GetInt("cash"); }
  static bool Shown(const char* button) { return bool(FindObject(button)); }

  Ref<CardRevealSystem> system;
};

TEST_F(LootChest, DealsItsCardsOneTapAtATimeAndIsRememberedAtTheLast) {
  const Ref<SO_Chest> chest = Assets::Load<SO_Chest>("Test Chest");
  system->Activate(chest, true);
  EXPECT_EQ(Remaining(), "ITEMS REMAINING: 03");

  // In mid-air a tap does nothing.
  RunSeconds(0.3f);
  Tap();
  EXPECT_FALSE(system->IsChestOpened());
  RunSeconds(1.5f);
  ASSERT_TRUE(system->IsChestLanded());
  EXPECT_TRUE(Shown("Open") && !Shown("Close"));

  const std::vector<std::string> counts{"02", "01", "00"};
  const std::vector<int> paid{100, 120, 123};
  Tap();
  // The lid flies off and stays in the scene; the open button stays until the close button replaces it.
  const Ref<SceneObject> lid = FindObject("Lid");
  EXPECT_TRUE(lid && !lid->Parent());
  for (int card = 0; card < 3; ++card) {
    // Taps while the card flies are ignored.
    Tap();
    EXPECT_EQ(system->CurrentIndex(), card);
    EXPECT_EQ(chest->IsCollected(), card == 2) << card;
    EXPECT_EQ(Shown("Open"), card < 2) << card;
    EXPECT_EQ(Shown("Close"), card == 2) << card;
    RunSeconds(0.6f);
    EXPECT_EQ(Remaining(), "ITEMS REMAINING: " + counts[card]);
    EXPECT_EQ(Cash(), paid[card]);
    Tap();
    RunSeconds(0.6f);
  }
  EXPECT_EQ(Cash(), 123);

  system->DeactiveLootBox();
  RunSeconds(1.1f);
  EXPECT_TRUE(lid) << "the lid is gone";
  EXPECT_FALSE(FindObject("Loot"));
  system->Activate(chest, true);
  EXPECT_FALSE(FindObject("Loot"));
  // The rewards go without a hangar menu or a sound manager to tell, and say so.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Eq("SafeInvoke Error")));
}

// A card that waits for its tap bobs by the hover amplitude with the game clock, and stops once it is taken.
TEST_F(LootChest, AWaitingCardHoversUntilItIsTaken) {
  system->Activate(Assets::Load<SO_Chest>("Test Chest"), true);
  RunSeconds(1.8f);
  system->OpenChest();
  RunSeconds(0.6f);
  ASSERT_TRUE(system->_hoverTween);
  const Ref<SceneObject> card = system->_hoverTween->Target().As<SceneObject>();
  ASSERT_TRUE(card);
  const auto height = [&] { return UiRect::Of(*card).AnchoredPosition().y; };
  const float firstTime = Time::Now(), firstHeight = height();
  RunSeconds(0.5f);
  const float rise = system->hoverAmplitude *
                     (std::sin(Time::Now() * system->hoverSpeed) - std::sin(firstTime * system->hoverSpeed));
  EXPECT_NEAR(height() - firstHeight, rise, 0.01f);
  Tap();
  EXPECT_FALSE(system->_hoverTween);
  TakeErrors();  // The rewards go without a hangar menu to tell.
}

TEST_F(LootChest, LeavingDuringTheLastCardsFlightKeepsItsReward) {
  const Ref<SO_Chest> chest = Assets::Load<SO_Chest>("Test Chest");
  system->Activate(chest, true);
  RunSeconds(1.8f);
  system->OpenChest();
  RunSeconds(0.6f);
  Tap();
  RunSeconds(1.1f);
  Tap();
  RunSeconds(0.7f);
  ASSERT_EQ(system->CurrentIndex(), 2);
  LoadScene("return {}");
  EXPECT_TRUE(chest->IsCollected());
  EXPECT_EQ(Cash(), 123);
  // The rewards go without a hangar menu or a sound manager to tell, and say so.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::Eq("SafeInvoke Error")));
}

}  // namespace
}  // namespace zelmar
