#include <gmock/gmock.h>

#include "engine/input/Input.h"

namespace zelmar {
namespace {

using glm::vec2;
using enum TouchPhase;

void Frame(Input& input, const std::vector<PlatformEvent>& events = {}) {
  input.BeginFrame();
  for (const PlatformEvent& event : events) input.Apply(event);
}

bool StepSeesDown(Input& input, Key key) {
  input.BeginPhysicsStep();
  const bool down = input.WentDown(key);
  input.EndPhysicsStep();
  return down;
}

TEST(Input, AKeyPressShowsInExactlyOneFrameAndExactlyOnePhysicsStep) {
  Input input;
  Frame(input, {KeyEvent{Key::W, true}});
  EXPECT_TRUE(input.WentDown(Key::W));

  Frame(input, {KeyEvent{Key::W, true, true}});
  EXPECT_TRUE(StepSeesDown(input, Key::W)) << "the frame of the press had no step";
  EXPECT_FALSE(StepSeesDown(input, Key::W));
  EXPECT_FALSE(input.WentDown(Key::W)) << "a repeat is not a press";
  EXPECT_THAT(input.Keystrokes(), testing::SizeIs(1));
  EXPECT_TRUE(input.IsHeld(Key::W));

  Frame(input, {KeyEvent{Key::W, false}});
  EXPECT_TRUE(input.WentUp(Key::W));
  EXPECT_FALSE(input.IsAnyKeyHeld());
}

TEST(Input, MotionIsMergedPerFrameAndVirtualFingersAreNotThePrimaryPointer) {
  Input input;
  Frame(input, {TouchEvent{-1, Began, {500, 500}}, TouchEvent{kMouseFinger, Began, {10, 10}}});
  Frame(input,
        {HoverEvent{{10, 10}}, HoverEvent{{12, 10}}, TouchEvent{kMouseFinger, Moved, {12, 10}},
         TouchEvent{-1, Moved, {400, 500}}, HoverEvent{{15, 14}}, TouchEvent{kMouseFinger, Moved, {15, 14}}});
  ASSERT_EQ(input.Pointers().size(), 2u);
  EXPECT_EQ(input.Pointers()[0].delta, vec2(-100, 0));
  EXPECT_EQ(input.PrimaryPointer()->delta, vec2(5, 4));
  EXPECT_EQ(input.PointerMotion(), vec2(5, 4));

  Frame(input);
  EXPECT_FALSE(input.PrimaryPointer()->HasMoved());
  EXPECT_FALSE(input.PrimaryPointer()->pressed);
}

TEST(Input, TapsWithinOneSlowFrameAreAllSeen) {
  Input input;
  Frame(input, {TouchEvent{1, Began, {1, 1}}, TouchEvent{1, Ended, {1, 1}}, TouchEvent{1, Began, {9, 9}}});
  ASSERT_EQ(input.Pointers().size(), 2u);
  EXPECT_TRUE(input.Pointers()[0].pressed && input.Pointers()[0].released && !input.Pointers()[0].cancelled);
  EXPECT_TRUE(input.Pointers()[1].pressed && !input.Pointers()[1].released);

  Frame(input);
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.Pointers()[0].pressPosition, vec2(9, 9));
}

TEST(Input, LosingFocusLetsGoOfEverything) {
  Input input;
  Frame(input, {KeyEvent{Key::Space, true}, TouchEvent{1, Began, {1, 1}}, AxisEvent{GamepadAxis::LeftX, 1}});
  Frame(input, {FocusEvent{false}});
  EXPECT_TRUE(input.WentUp(Key::Space));
  EXPECT_TRUE(input.Pointers()[0].cancelled);
  EXPECT_EQ(input.Axis(GamepadAxis::LeftX), 0.0f);

  Frame(input, {TouchEvent{1, Ended, {1, 1}}});
  EXPECT_TRUE(input.Pointers().empty());
}

}  // namespace
}  // namespace zelmar
