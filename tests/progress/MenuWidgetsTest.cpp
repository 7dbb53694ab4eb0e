/*
 * Tests a scroll helper that centres a chosen child and a rating panel that wants stars before it
 * accepts a vote. Both load a scene, call the widget directly and then run time forward until its
 * delayed effect is due.
 */
#include "engine/ui/controls/ScrollView.h"
#include "framework/prefs/Prefs.h"
#include "progress/widgets/RateUs.h"
#include "progress/widgets/ScrollViewHandler.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using MenuWidgets = EngineTest;

TEST_F(MenuWidgets, AScrollViewCentresAChildAndStaysPutWhenAllOfItFits) {
  // At width 1200 the card sits at 600 and the view's middle at 200, so the content shifts by 400
  // of its 800 spare units: 0.5. At width 400 nothing is spare, and the position must stay 0.
  for (const auto& [width, expected] : {std::pair(1200, 0.5f), std::pair(400, 0.0f)}) {
    LoadScene(fmt::format("local width = {}", width) + R"(
      local ui = require "kit/ui"
      return ui.screen "Screen" { ui.group "List" {
        size = { 400, 100 },
        ScrollView { content = "Content", horizontal = true, vertical = false },
        ScrollViewHandler { _scrollRect = ".", _content = "Content", _scrollPoints = { "Card" } },
        ui.group "Content" { anchor = "left", size = { width, 100 },
                             ui.group "Card" { anchor = "left", size = 50, position = { width / 2, 0 } } },
      } })");
    Find<ScrollViewHandler>("List")->GoToScrollPoint(0);
    RunSeconds(0.6f);
    EXPECT_NEAR(Find<ScrollView>("List")->HorizontalPosition(), expected, 1e-3f);
  }
}

TEST_F(MenuWidgets, APoorRatingIsThankedForAndNoRatingIsRefused) {
  LoadScene(R"(return object "Panel" {
    RateUs { error = "Error", thanks = "Thanks" }, object "Error" {}, object "Thanks" {},
  })");
  const Ref<RateUs> panel = Find<RateUs>("Panel");
  panel->Rate();
  EXPECT_TRUE(FindObject("Error"));
  // A refused rating must not be remembered.
  EXPECT_FALSE(Prefs::Store().Has("rated"));
  panel->SetStars(3);
  panel->Rate();
  // The thanks are still up after 1.9 seconds, and the panel has gone by 2.1.
  RunSeconds(1.9f);
  EXPECT_TRUE(FindObject("Thanks") && !FindObject("Error"));
  RunSeconds(0.2f);
  EXPECT_FALSE(FindObject("Panel"));
  EXPECT_EQ(Prefs::GetInt("rated"), 1);
}

}  // namespace
}  // namespace zelmar
