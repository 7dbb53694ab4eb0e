#include "engine/ui/controls/Button.h"
#include "missions/controls/ControlsHandler.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using Controls = EngineTest;

// A level's wiring may switch any group's fire button by naming the group's button, as it may the super
// missile's; a group without a button is passed over.
TEST_F(Controls, WiringSwitchesTheFireButtonOfTheGroupItNames) {
  LoadScene(R"(return {
    object "Controls" { ControlsHandler { _superMissileUI = { BtnFire = ref("/Super", "Button") } } },
    object "Gun" { Button {} },
    object "Super" { Button {} },
    object "Wiring" { BeginHandler { calls = {
      call("/Controls", "ControlsHandler.EnableBtnFire", { BtnFire = ref("/Gun", "Button") }, false),
      call("/Controls", "ControlsHandler.EnableBtnFire", {}, false),
      call("/Controls", "ControlsHandler.EnableBtnSuperMissile", false),
    } } },
  })");
  RunFrames();
  EXPECT_FALSE(Find<Button>("Gun")->IsEnabled());
  EXPECT_FALSE(Find<Button>("Super")->IsEnabled());
  ASSERT_TRUE(ControlsHandler::Instance);
  ControlsHandler::Instance->EnableBtnFire(ControlsHandler::Instance->SuperMissileUI(), true);
  EXPECT_TRUE(Find<Button>("Super")->IsEnabled());
}

}  // namespace
}  // namespace zelmar
