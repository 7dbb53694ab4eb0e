/*
 * Drains SDL's queue and sorts each event by type in Read. Most become platform events in
 * m_Events, which gathers them until Poll hands them over; size changes, the full-screen keys and
 * gamepads coming or going are dealt with on the spot. WaitForForeground reads through the same
 * path, so what arrives during the wait is returned by the next Poll. The mouse and fingers share
 * one stream of touches, told apart by finger number.
 */
#include "platform/sdl/SdlEventReader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlKeys.h"

namespace zelmar {
namespace {

constexpr float kDeadZone = 0.15f;
// Two thresholds, so that a trigger resting near one does not chatter.
constexpr float kTriggerPress = 0.4f;
constexpr float kTriggerRelease = 0.3f;

// Stretches what lies beyond the dead zone back to the full range, so that output starts from 0
// instead of jumping: 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. The lowest raw value, -32768, falls
// just past -1 and is clamped.
float WithoutDeadZone(Sint16 raw) {
  const float value = std::max(static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
  return std::copysign(std::max(std::abs(value) - kDeadZone, 0.0f) / (1.0f - kDeadZone), value);
}

bool TogglesFullScreen(const SDL_Keysym& key) {
  return key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace

SdlEventReader::SdlEventReader(SdlDisplay& display, SdlDevice& device)
    : m_Display(display), m_Device(device) {
  // Otherwise every touch would also arrive as a click, and every click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front then also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

std::vector<PlatformEvent> SdlEventReader::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Read(event);
  return std::exchange(m_Events, {});
}

// Returns at once in the foreground. A request to quit ends the wait even while in the background,
// with its QuitEvent already queued for Poll.
void SdlEventReader::WaitForForeground() {
  for (SDL_Event event; m_InBackground && SDL_WaitEvent(&event);) {
    Read(event);
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return;
  }
}

void SdlEventReader::Read(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: m_Events.emplace_back(QuitEvent{}); break;
    case SDL_APP_WILLENTERBACKGROUND: SetInBackground(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false); break;
    case SDL_WINDOWEVENT: ReadWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: ReadKey(event.key); break;
    case SDL_TEXTINPUT: m_Events.emplace_back(TextEvent{event.text.text}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ReadMouseButton(event.button); break;
    case SDL_MOUSEMOTION: ReadMouseMotion(event.motion); break;
    case SDL_MOUSEWHEEL:
      m_Events.emplace_back(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_FINGERDOWN: ReadFinger(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: ReadFinger(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: ReadFinger(event.tfinger, TouchPhase::Ended); break;
    case SDL_CONTROLLERDEVICEADDED: m_Device.OnGamepadAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: m_Device.OnGamepadRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: ReadGamepadButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: ReadGamepadAxis(event.caxis); break;
    case SDL_SENSORUPDATE: ReadTilt(event.sensor); break;
    default: break;
  }
}

void SdlEventReader::ReadWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    // Sent whether the player or the program changed the size, so positions read after it use the
    // new scale.
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_Display.Measure(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_Events.emplace_back(FocusEvent{true}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_Events.emplace_back(FocusEvent{false}); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetInBackground(false); break;
    default: break;
  }
}

void SdlEventReader::ReadKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (down && TogglesFullScreen(event.keysym)) {
    // Held keys repeat, and acting on the repeats would flip the window back and forth; they are
    // swallowed all the same.
    if (!event.repeat) m_Display.SetFullScreen(!m_Display.IsFullScreen());
    return;
  }
  const Key key = KeyOf(event.keysym.scancode);
  if (key != Key::None) m_Events.emplace_back(KeyEvent{key, down, event.repeat != 0});
}

void SdlEventReader::ReadMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_RIGHT) m_Events.emplace_back(KeyEvent{Key::MouseRight, down});
  if (event.button == SDL_BUTTON_MIDDLE) m_Events.emplace_back(KeyEvent{Key::MouseMiddle, down});
  if (event.button != SDL_BUTTON_LEFT) return;

  // Remembered so that ReadMouseMotion sends a touch move only during a drag, while hovering is
  // reported either way.
  m_MouseDown = down;
  m_Events.emplace_back(TouchEvent{kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended,
                                   m_Display.ToPixels(event.x, event.y)});
}

void SdlEventReader::ReadMouseMotion(const SDL_MouseMotionEvent& event) {
  const glm::vec2 position = m_Display.ToPixels(event.x, event.y);
  m_Events.emplace_back(HoverEvent{position});
  if (m_MouseDown) m_Events.emplace_back(TouchEvent{kMouseFinger, TouchPhase::Moved, position});
}

void SdlEventReader::ReadFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // A laptop's touch pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  // Numbers count up from kMouseFinger, so no finger shares the mouse's number or that of an
  // earlier touch.
  if (phase == TouchPhase::Began) m_Fingers[event.fingerId] = ++m_LastFinger;
  const auto finger = m_Fingers.find(event.fingerId);
  // A finger whose start was not seen has no number, and its moves and end are dropped.
  if (finger == m_Fingers.end()) return;

  // SDL gives fingers as fractions of the window, y down: (0.25, 0.25) in 1280x720 pixels is (320,
  // 540).
  const glm::vec2 position = glm::vec2(event.x, 1.0f - event.y) * glm::vec2(m_Display.Size());
  m_Events.emplace_back(TouchEvent{finger->second, phase, position});
  // Only now, since the event above still reads the number from this entry.
  if (phase == TouchPhase::Ended) m_Fingers.erase(finger);
}

void SdlEventReader::ReadGamepadButton(const SDL_ControllerButtonEvent& event) {
  const Key key = KeyOf(static_cast<SDL_GameControllerButton>(event.button));
  if (key != Key::None) m_Events.emplace_back(KeyEvent{key, event.state == SDL_PRESSED});
}

void SdlEventReader::ReadGamepadAxis(const SDL_ControllerAxisEvent& event) {
  // Checked before the cast, which relies on GamepadAxis following SDL's order.
  if (event.axis >= kGamepadAxisCount) return;
  const auto axis = static_cast<GamepadAxis>(event.axis);
  const float value = WithoutDeadZone(event.value);
  const bool vertical = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
  // SDL counts a stick pushed down as positive; the game gets up as positive.
  m_Events.emplace_back(AxisEvent{axis, vertical ? -value : value});

  if (axis == GamepadAxis::LeftTrigger) ReadTrigger(Key::PadLeftTrigger, value);
  if (axis == GamepadAxis::RightTrigger) ReadTrigger(Key::PadRightTrigger, value);
}

// The set makes each crossing count once. Pulls of 0.35, 0.45, 0.35 and 0.25 give nothing, a
// press, nothing and a release.
void SdlEventReader::ReadTrigger(Key key, float pull) {
  if (pull > kTriggerPress && m_PulledTriggers.insert(key).second) m_Events.emplace_back(KeyEvent{key, true});
  if (pull < kTriggerRelease && m_PulledTriggers.erase(key) > 0) m_Events.emplace_back(KeyEvent{key, false});
}

void SdlEventReader::ReadTilt(const SDL_SensorEvent& event) {
  // The sensor measures the push that holds the device up, which is the opposite of gravity.
  const glm::vec3 push(event.data[0], event.data[1], event.data[2]);
  // In units of standard gravity: a phone at rest upright reads about +9.8 on y and yields (0, -1,
  // 0).
  m_Events.emplace_back(TiltEvent{m_Display.ToScreenAxes(-push / SDL_STANDARD_GRAVITY)});
}

// Minimizing and the system's own notice can both report the same change, and only the first makes
// an event.
void SdlEventReader::SetInBackground(bool inBackground) {
  if (std::exchange(m_InBackground, inBackground) == inBackground) return;
  m_Events.emplace_back(BackgroundEvent{inBackground});
}

}  // namespace zelmar
