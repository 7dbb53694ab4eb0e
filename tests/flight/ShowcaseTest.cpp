#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "flight/legacy/ShowcaseUIManager.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

constexpr int kFirst = 1, kSecond = 2;

/// A floating stick that shows where the finger lands, with a knob of radius 100.
class Showcase : public EngineTest {
 protected:
  void SetUp() override {
    LoadScene(R"(local ui = require "kit/ui" return {
      ui.screen "Screen" {},
      object "Stick" { position = { 5000, 0, 0 }, UiRect { size = { 200, 200 } },
                       object "Handle" { UiRect { size = { 80, 80 } } } },
      object "Showcase" { ShowcaseUIManager { canvasRect = ref("Screen", "UiRect"), joystickTemplate = "Stick" } },
    })");
    screen = FindObject("Screen");
  }

  void Touch(int finger, TouchPhase phase, Vec2 at) {
    platform.Post(TouchEvent{finger, phase, at});
    RunFrames();
  }

  int Sticks() const {
    int count = 0;
    for (int i = 0; i < screen->ChildCount(); ++i) count += screen->Child(i)->Name() == "Stick(Clone)";
    return count;
  }

  Vec3 Knob() const {
    return Vec3(UiRect::Of(*screen->FindChild("Stick(Clone)")->FindChild("Handle")).AnchoredPosition(), 0);
  }

  Ref<SceneObject> screen;
};

// The first finger holds the stick until it has faded away, even when it lets go and lands again meanwhile;
// any other finger waits for that.
TEST_F(Showcase, TheStickFollowsItsFingerUntilItHasFaded) {
  Touch(kFirst, TouchPhase::Began, {640, 360});
  Touch(kFirst, TouchPhase::Moved, {790, 360});
  EXPECT_THAT(Knob(), IsNear({100, 0, 0}));
  Touch(kSecond, TouchPhase::Began, {200, 200});
  Touch(kSecond, TouchPhase::Moved, {200, 300});
  EXPECT_EQ(Sticks(), 1);
  EXPECT_THAT(Knob(), IsNear({100, 0, 0}));
  Touch(kSecond, TouchPhase::Ended, {200, 300});

  Touch(kFirst, TouchPhase::Ended, {790, 360});
  Touch(kSecond, TouchPhase::Began, {200, 200});
  EXPECT_EQ(Sticks(), 1);
  Touch(kSecond, TouchPhase::Ended, {200, 200});
  Touch(kFirst, TouchPhase::Began, {640, 400});
  EXPECT_THAT(Knob(), IsNear({0, 40, 0}));

  RunSeconds(0.3f);
  EXPECT_EQ(Sticks(), 0);
  Touch(kFirst, TouchPhase::Ended, {640, 400});
  Touch(kSecond, TouchPhase::Began, {200, 200});
  EXPECT_EQ(Sticks(), 1);
}

}  // namespace
}  // namespace zelmar
