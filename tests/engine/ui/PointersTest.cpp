/*
 * Posted touches, keys, text and wheel turns are run through whole frames, and the tests check
 * what the controls report and how they stand afterwards. A test loads its screen first and then
 * subscribes to the controls on it; where keys matter, the bindings are written and the engine
 * restarted before that. Taps mostly land on the middle of a 1280 x 720 window, where an object
 * without a position of its own is centred.
 */
#include "engine/input/Input.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointers/PointerEvents.h"

namespace zelmar {
namespace {

class PointersTest : public UiTest {
 protected:
  // Needs the screen to be loaded already, since it subscribes to a button that is on it. A second
  // call for the same button would count each click twice.
  void CountClicks(std::string_view button) {
    clicks = 0;
    Find<Button>(button)->onClick += [this] { ++clicks; };
  }

  void SetKey(Key key, bool down) {
    platform.Post(KeyEvent{key, down});
    RunFrames();
  }

  // The restart comes after the bindings are written and before a test loads its screen. The names
  // bound here, Fire, Stick and Pad, are those of the objects that the keys act on.
  void BindKeys() {
    WriteData("assets/KeyBindings", R"(return KeyBindings "KeyBindings" {
      presses = { { "Fire", { "Space" } } },
      steering = { right = { "RightArrow" }, stick = "Stick", pad = "Pad", padPixelsPerFrame = 50, tiltDegrees = 30 },
    })");
    Restart();
  }

  int clicks = 0;
};

TEST_F(PointersTest, ATapClicksOnlyAButtonThatIsInReachAndInUse) {
  // The tap is on the middle of the window. In the last case the button reaches from 60 left to
  // 180 right of it, but the mask shows just 35 to 85 right, so the tap misses.
  const std::pair<std::string, int> cases[] = {
      {"ui.button 'Go' {}", 1},
      {"ui.button 'Go' { ui.image 'Child' { blocksTouches = true } }", 1},
      {"ui.button 'Go' {}, ui.image 'Decoration' {}, ui.bar 'Health' {}", 1},
      {"ui.group 'G' { Canvas { sortOrder = 1 }, ui.button 'Go' {} }, ui.backdrop 'Cover' {}", 1},
      {"ui.button 'Go' {}, ui.backdrop 'Cover' { CanvasGroup { blocksTouches = false } }", 1},
      {"ui.button 'Go' {}, ui.backdrop 'Cover' {}", 0},
      {"ui.button 'Go' { interactable = false }", 0},
      {"ui.group 'G' { CanvasGroup { interactable = false }, ui.button 'Go' {} }", 0},
      {"ui.group 'G' { Canvas { enabled = false }, ui.button 'Go' {} }", 0},
      {"ui.group 'G' { size = 50, position = { 60, 0 }, Mask {}, ui.button 'Go' {} }", 0},
  };
  for (const auto& [body, expected] : cases) {
    LoadScreen(body);
    CountClicks("Go");
    Tap(kMiddle);
    EXPECT_EQ(clicks, expected) << body;
    // The cover found once for many tests agrees with the hit test.
    const TouchCover cover = Ui::Get().FindCover();
    // The points are the middle, one that is inside the last case's mask, and a corner of the
    // window that a backdrop covers but a button does not.
    for (const Vec2& point : {kMiddle, kMiddle + Vec2(70, 0), Vec2(5, 5)})
      EXPECT_EQ(cover.Covers(point), static_cast<bool>(Ui::Get().HitTest(point))) << body;
  }
}

TEST_F(PointersTest, APressEndsWithoutAClickWhenItSlidesOffIsCancelledOrLosesItsControl) {
  LoadScreen("ui.button 'Go' { PointerEvents {} }");
  CountClicks("Go");
  int ups = 0;
  Find<PointerEvents>("Go")->onUp += [&ups] { ++ups; };
  Touch(TouchPhase::Began, kMiddle);
  Touch(TouchPhase::Ended, {10, 10});
  Touch(TouchPhase::Began, kMiddle);
  Touch(TouchPhase::Cancelled, kMiddle);
  Touch(TouchPhase::Began, kMiddle);
  // The third press loses its object while the finger is still down, and it still has to report an
  // up, as the slide and the cancel did.
  FindObject("Go")->SetActive(false);
  Touch(TouchPhase::Ended, kMiddle);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ups, 3);
}

TEST_F(PointersTest, AWorldCanvasIsTouchedThroughItsCamera) {
  LoadScene(R"(local ui = require "kit/ui" return {
    object "Eye" { Camera {} },
    object "Sign" { position = { 0, 0, 10 }, scale = 0.01, Canvas { space = "World", camera = "Eye" }, ui.button "Go" {} },
  })");
  CountClicks("Go");
  Tap(kMiddle + Vec2(70, 0));
  Tap(kMiddle + Vec2(80, 0));  // The button's edge is 1.2 / (10 tan 30°) * 360 = 75 pixels out.
  EXPECT_EQ(clicks, 1);
}

// A rectangle can be given the camera to take a point through, or none, which takes it straight on as a
// screen canvas would.
TEST_F(PointersTest, APointIsTakenIntoARectangleThroughTheGivenCameraOrStraightOn) {
  LoadScene(R"(local ui = require "kit/ui" return {
    object "Eye" { Camera {} },
    object "Sign" { position = { 0, 0, 10 }, scale = 0.01, Canvas { space = "World", camera = "Eye" }, ui.button "Go" {} },
  })");
  const UiRect& sign = UiRect::Of(*FindObject("Sign"));
  const Camera& eye = *Find<Camera>("Eye");
  const Vec2 pixel = kMiddle + Vec2(70, 0);
  // 70 of the 75 pixels to the button's edge, which is 1.2 units or 120 of the sign's own out.
  const std::optional<Vec2> seen = sign.ScreenToLocal(pixel, &eye);
  ASSERT_TRUE(seen);
  // 70 / 360 * 10 tan 30° is 1.12 units, which at a scale of 0.01 is 112 of the sign's own.
  EXPECT_NEAR(seen->x, 112, 1);
  EXPECT_NEAR(seen->y, 0, 1e-3f);
  // With the camera left out, the canvas's own is used. That is not the same as passing null,
  // which asks for no camera.
  EXPECT_EQ(sign.ScreenToLocal(pixel), seen);
  // Straight on, the pixel is a place in the world.
  EXPECT_EQ(sign.ScreenToLocal(pixel, nullptr), pixel * 100.0f);
}

TEST_F(PointersTest, AListTakesADragFromItsButtonGlidesAndStopsAtItsEnd) {
  LoadScreen("ui.scroll_list 'List' { size = 200, ui.button 'Go' { height = 600 } }");
  CountClicks("Go");
  const Ref<ScrollView> list = Find<ScrollView>("List");
  EXPECT_EQ(list->VerticalPosition(), 1);

  Touch(TouchPhase::Began, kMiddle);
  Touch(TouchPhase::Moved, kMiddle + Vec2(0, 80));
  EXPECT_FALSE(Find<Button>("Go")->IsPressed());
  // The content is 600 high in a view of 200, which leaves 400 to scroll. A drag of 80 up takes 80
  // / 400 = 0.2 from the 1 that stands for the top.
  EXPECT_NEAR(list->VerticalPosition(), 0.8f, 1e-3f);
  Touch(TouchPhase::Ended, kMiddle + Vec2(0, 80));
  RunSeconds(4);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list->VerticalPosition(), 0, 1e-3f);

  // A wheel event carries no position, so the hover has to come first to put the pointer over the
  // list.
  platform.Post(HoverEvent{kMiddle});
  platform.Post(WheelEvent{{0, 100}});
  RunFrames();
  EXPECT_NEAR(list->VerticalPosition(), 1, 1e-3f);
}

TEST_F(PointersTest, ASliderFollowsTheFingerClampsAndReportsOnlyChanges) {
  LoadScreen("ui.slider 'Volume' { width = 224, minValue = 2, maxValue = 12, value = 4 }");
  const Ref<Slider> slider = Find<Slider>("Volume");
  std::vector<float> reported;
  slider->onValueChanged += [&reported](float value) { reported.push_back(value); };
  Touch(TouchPhase::Began, kMiddle);
  Touch(TouchPhase::Ended, {1200, 0});
  slider->SetValue(50);
  slider->SetMaxValue(10);
  // The middle of 2 to 12 is 7, and the slide past the end stops at 12. Setting 50 also gives 12,
  // which is no change and is not reported, but the lower maximum pulls the value down to 10.
  EXPECT_THAT(reported, testing::ElementsAre(7, 12, 10));
  EXPECT_EQ(Find<UiRect>("Fill")->Width(), 200);
}

TEST_F(PointersTest, TabsShowOnePageAtATime) {
  LoadScreen(R"(ui.tabs "Tabs" { tabs = { { text = "A", page = "First" }, { text = "B", page = "Second" } } },
                ui.group "First" {}, ui.group "Second" {})");
  // FindObject passes over inactive objects, so an empty result means a hidden page.
  EXPECT_TRUE(FindObject("First") && !FindObject("Second"));
  Tap(kMiddle + Vec2(100, 0));
  // A second tap on the open tab must not close its page.
  Tap(kMiddle + Vec2(100, 0));
  EXPECT_TRUE(!FindObject("First") && FindObject("Second"));
}

TEST_F(PointersTest, AFieldTakesWholeCharactersAndKeepsKeysFromTheControls) {
  BindKeys();
  LoadScreen("ui.input_field 'Name' { characterLimit = 3 }, ui.button 'Fire' { anchor = 'top' }");
  CountClicks("Fire");
  Tap(kMiddle);
  // The limit of 3 cuts this to "aéü". Backspace then removes the whole ü, though it is two bytes
  // in UTF-8. The text and the key are taken in the order they were posted.
  platform.Post(TextEvent{"aéüz"});
  SetKey(Key::Backspace, true);
  // Space is bound to Fire, so a click here would mean that the key got past the field being
  // edited.
  SetKey(Key::Space, true);
  SetKey(Key::Space, false);
  EXPECT_EQ(Find<InputField>("Name")->GetText(), "aé");
  EXPECT_EQ(clicks, 0);
  Tap({5, 5});
  EXPECT_FALSE(Find<InputField>("Name")->IsEditing());
}

TEST_F(PointersTest, AKeyIsAFingerOnItsControlUnlessThatIsCovered) {
  BindKeys();
  LoadScreen("ui.round_button 'Fire' { key = true }, ui.backdrop 'Cover' { active = false }");
  CountClicks("Fire");
  SetKey(Key::Space, true);
  EXPECT_TRUE(Find<Button>("Fire")->IsPressed());
  SetKey(Key::Space, false);
  // The cover is inactive, so it is reached through its parent rather than by FindObject.
  FindObject("Screen")->FindChild("Cover")->SetActive(true);
  SetKey(Key::Space, true);
  SetKey(Key::Space, false);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointersTest, SteeringKeysDriveTheStickElseThePadElseTheTilt) {
  BindKeys();
  LoadScreen("ui.group 'Pad' { DragEvents {} }, ui.group 'Stick' { size = 200, DragEvents {} }");
  Vec2 stickTravel, padMotion;
  // The stick's deltas are summed to give its distance from the start, while for the pad the
  // latest one is kept, as that is its motion per frame.
  Find<DragEvents>("Stick")->onDrag += [&stickTravel](Vec2 delta) { stickTravel += delta; };
  Find<DragEvents>("Pad")->onDrag += [&padMotion](Vec2 delta) { padMotion = delta; };
  SetKey(Key::RightArrow, true);
  RunSeconds(1);
  // The stick goes as far as half its size of 200, and the second leaves it time to get there.
  EXPECT_NEAR(Distance(stickTravel, {100, 0}), 0, 0.01f);

  FindObject("Stick")->SetActive(false);
  RunSeconds(2);
  EXPECT_EQ(padMotion, Vec2(50, 0));
  EXPECT_EQ(Input::Get().Acceleration(), Vec3(0));

  FindObject("Pad")->SetActive(false);
  RunFrames();
  // A tilt of 30 degrees puts sin 30° = 0.5 of gravity on the x axis. It starts only once both the
  // stick and the pad are gone.
  EXPECT_NEAR(Input::Get().Acceleration().x, 0.5f, 1e-4f);
  SetKey(Key::RightArrow, false);
  RunSeconds(1);
  EXPECT_EQ(Input::Get().Acceleration(), Vec3(0));
}

}  // namespace
}  // namespace zelmar
