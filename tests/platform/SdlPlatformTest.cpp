/*
 * Runs the real SDL platform without a screen or sound card and checks what it makes of input,
 * frame timing and missing hardware. The constructor prepares the environment, `Open` starts the
 * platform, and `Poll` feeds it SDL events and returns the platform events of one type. Opening is
 * left to the tests because the drivers are chosen at that moment, and one test needs a different
 * one.
 */
#include <iostream>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/PlatformError.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sound/SoundOutput.h"
#include "support/TemporaryFolder.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

class SdlPlatformTest : public testing::Test {
 protected:
  SdlPlatformTest() {
    // These must be in place before SDL and OpenAL start. The hint lets gamepad input through
    // although the off-screen window has no focus.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "none", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }

  void Open() { m_Platform = OpenSdlPlatform({.profile = m_Folder.Path(), .windowSize = {800, 600}}); }

  template <class Event>
  std::vector<Event> Poll(std::vector<SDL_Event> events = {}) {
    // The queue is emptied by each call, and events of other types are dropped. A test can
    // therefore call this just to clear what has gathered so far.
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    std::vector<Event> found;
    for (const PlatformEvent& event : m_Platform->PollEvents()) {
      if (const auto* typed = std::get_if<Event>(&event)) found.push_back(*typed);
    }
    return found;
  }

  TemporaryFolder m_Folder;
  std::unique_ptr<Platform> m_Platform;
};

TEST_F(SdlPlatformTest, TheMouseIsOneFingerBesideTheRealOnesAndYRunsUpward) {
  Open();
  // The window is 600 high, so the mouse at y 100 becomes 500. The finger's fractions give 0.5 *
  // 800 = 400 and 600 - 0.25 * 600 = 450. Its SDL id 0 is reported as 1, and the first motion
  // gives no touch because no button is down yet.
  const auto touches = Poll<TouchEvent>({
      {.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}},
      {.button =
           {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 100}},
      {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.25f}},
      {.motion = {.type = SDL_MOUSEMOTION, .x = 20, .y = 200}},
      {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 20, .y = 200}},
  });
  EXPECT_THAT(touches, ElementsAre(FieldsAre(kMouseFinger, TouchPhase::Began, glm::vec2(10, 500)),
                                   FieldsAre(1, TouchPhase::Began, glm::vec2(400, 450)),
                                   FieldsAre(kMouseFinger, TouchPhase::Moved, glm::vec2(20, 400)),
                                   FieldsAre(kMouseFinger, TouchPhase::Ended, glm::vec2(20, 400))));
}

TEST_F(SdlPlatformTest, AGamepadPluggedInLaterGivesKeysAndAxes) {
  Open();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  // This poll lets the platform notice the new pad and open it. SDL finds a joystick by its
  // instance id only once it is open, so the lookup below depends on it.
  Poll<KeyEvent>();
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);
  Poll<KeyEvent>();

  const std::pair<int, Key> buttons[] = {{SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
                                         {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
                                         {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight}};
  for (const auto& [button, key] : buttons) {
    SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
    EXPECT_THAT(Poll<KeyEvent>(), ElementsAre(FieldsAre(key, true, false)));
  }
  // A trigger is an axis to SDL but arrives as a key press here.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_THAT(Poll<KeyEvent>(), ElementsAre(FieldsAre(Key::PadRightTrigger, true, false)));
  // SDL counts a stick pushed up as negative, and the platform turns it to +1. The tolerance is
  // there because the two ends of SDL's axis range differ by one in size.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_THAT(Poll<AxisEvent>(), testing::Contains(FieldsAre(GamepadAxis::LeftY, FloatNear(1.0f, 1e-4f))));
}

TEST_F(SdlPlatformTest, FramesComeNoFasterThanTheTargetRate) {
  Open();
  m_Platform->GetDisplay().SetTargetFrameRate(30);
  // The first frame is left out of the sum, as it has no earlier frame to keep its distance from.
  // The nine that follow take about 0.3 seconds at 30 a second; 0.25 leaves some slack.
  m_Platform->NextFrame();
  double seconds = 0.0;
  for (int frame = 0; frame < 9; ++frame) seconds += m_Platform->NextFrame();
  EXPECT_GT(seconds, 0.25);
}

TEST_F(SdlPlatformTest, AMinimisedGameStandsStillUntilItIsRestored) {
  Open();
  // Clears whatever opening the window produced, so that only the minimising below is seen.
  Poll<BackgroundEvent>();
  EXPECT_THAT(
      Poll<BackgroundEvent>({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}}),
      ElementsAre(FieldsAre(true)));

  // `NextFrame` blocks the test's own thread while the game is minimised, so the restoring event
  // has to come from another. The `jthread` joins itself at the end of the test.
  const std::jthread player([] {
    SDL_Delay(200);
    SDL_Event restored{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}};
    SDL_PushEvent(&restored);
  });
  EXPECT_GE(m_Platform->NextFrame(), 0.2);
  EXPECT_THAT(Poll<BackgroundEvent>(), ElementsAre(FieldsAre(false)));
}

TEST_F(SdlPlatformTest, AMachineWithoutASoundDevicePlaysOnSilently) {
  Open();
  EXPECT_EQ(m_Platform->GetSound().VoiceLimit(), 0);
}

TEST_F(SdlPlatformTest, AMissingGraphicsDriverIsNamed) {
  // SDL picks its video driver once a process, and an earlier test may have drawn off screen already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Runs in a process of its own. Exit code 0 is reached only through the expected error, whose
  // text goes to the error stream for the match below; an `Open` that succeeds ends with 1.
  const auto tell = [&] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
      Open();
    } catch (const PlatformError& error) {
      std::cerr << error.what();
      std::exit(0);
    }
    std::exit(1);
  };
  EXPECT_EXIT(tell(), testing::ExitedWithCode(0), "No graphics driver with OpenGL ES 3\\.0 was found");
}

}  // namespace
}  // namespace zelmar
