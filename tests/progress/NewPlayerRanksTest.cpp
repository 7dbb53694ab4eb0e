/*
 * Verifies that resetting the rank screen redraws it for a new player without touching stored
 * progress. The scene is loaded with experience and one reward already taken, so the reset has
 * something visible to undo. Marks and button states are then compared entry by entry.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/prefs/Prefs.h"
#include "progress/ranks/XpSystem.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using NewPlayerRanks = EngineTest;

// Each entry's first child holds its marks: 0 claimable, 2 claimed, 5 locked.
constexpr const char* kScene = R"(
  local ui = require "kit/ui"
  local function entry(name)
    return ui.group(name) {
      Button {},
      ui.group "Marks" { ui.group "Claimable" {}, ui.group "1" {}, ui.group "Claimed" {}, ui.group "3" {},
                         ui.group "4" {}, ui.group "Locked" {} },
    }
  end
  return ui.screen "Ranks" {
    XpSystem {
      rewards = { "First", "Second" }, mainPanelXpSlider = "Bar", containerForNormalXp = "Normal",
      containerForXpExceedingLevels = "Exceeding", normal_xp = "Normal/Text", exceeding_xp = "Exceeding/Text",
    },
    entry "First", entry "Second",
    ui.bar "Bar" {},
    ui.group "Normal" { ui.label "Text" {} }, ui.group "Exceeding" { ui.label "Text" {} },
  })";

TEST_F(NewPlayerRanks, ANewPlayerSeesTheFirstRewardClaimableAndTheRestLocked) {
  // These are stored before the scene loads, because the marks are checked straight after loading.
  Prefs::SetInt("XP", 5000);
  Prefs::SetInt("Reward1Given", 1);
  LoadScene(kScene);
  // Asserted first, since the later checks would prove nothing if the entries already looked new.
  ASSERT_TRUE(FindObject("First/Marks/Claimed") && FindObject("Second/Marks/Claimable"));

  Find<XpSystem>("Ranks")->ResetRewards();
  EXPECT_TRUE(FindObject("First/Marks/Claimable") && !FindObject("First/Marks/Claimed") &&
              !FindObject("First/Marks/Locked"));
  EXPECT_TRUE(Find<Button>("First")->interactable);
  EXPECT_TRUE(FindObject("Second/Marks/Locked") && !FindObject("Second/Marks/Claimable"));
  EXPECT_FALSE(Find<Button>("Second")->interactable);
  // The reset changes what is shown; the reward stays recorded as given.
  EXPECT_EQ(Prefs::GetInt("Reward1Given"), 1);
}

}  // namespace
}  // namespace zelmar
