/*
 * Checks a promotion card that picks its game by a configured index and logs a tap on it. Index
 * and remote switch are set before the scene loads, and a tap in the middle of the screen follows.
 * An index outside the list falls back to the first game and logs nothing.
 */
#include "engine/ui/text/Text.h"
#include "platform/PlatformEvent.h"
#include "services/ads/DB_InHouseAds.h"
#include "services/config/DB_Firebase.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace zelmar {
namespace {

class Promotion : public EngineTest {
 protected:
  void TapMiddle() {
    // Both touch phases are posted before a frame runs, at the centre of a 1280 by 720 screen.
    platform.Post(TouchEvent{.finger = kMouseFinger, .phase = TouchPhase::Began, .position = {640, 360}});
    platform.Post(TouchEvent{.finger = kMouseFinger, .phase = TouchPhase::Ended, .position = {640, 360}});
    RunFrames();
  }
};

const char* const kCard = R"(
  local promotion = require "kit/promotion"
  return require("kit/ui").screen "Screen" { promotion "Card" { point = "LvlPass" } })";

TEST_F(Promotion, AnUnusableIndexShowsTheFirstGameAndLogsNothing) {
  DB_Firebase::Instance()->Data.IsInhouseAdsOn = true;
  const Ref<DB_InHouseAds> games = DB_InHouseAds::Instance();
  const int count = games->SoInhouseAds.Count();
  for (const auto& [index, title, logged] :
       {std::tuple(1, "TIDE RUNNERS", true), std::tuple(-1, "SKY HARBOR", false),
        std::tuple(count, "SKY HARBOR", false)}) {
    games->AdIndexes.LvlPass = index;
    LoadScene(kCard);
    EXPECT_EQ(Find<Text>("Card/Title")->GetText(), title) << index;
    // Listening begins after loading, so the count covers the tap alone.
    LoggedEvents events;
    TapMiddle();
    const std::vector<std::string> names = events.Take();
    EXPECT_EQ(names.size(), logged ? 1u : 0u) << index;
    if (logged) {
      EXPECT_EQ(names[0], "InHouseAd_LvlPass_TideRunners");
    }
  }
}

TEST_F(Promotion, TheRemoteSwitchHidesEveryCard) {
  DB_Firebase::Instance()->Data.IsInhouseAdsOn = false;
  LoadScene(kCard);
  EXPECT_FALSE(FindObject("Card"));
}

}  // namespace
}  // namespace zelmar
