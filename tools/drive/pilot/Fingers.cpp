/*
 * Turns steering and button wishes into touch and tilt events posted to the headless platform.
 * Touch finds or puts down the finger for a control, Move shifts it and Lift ends it. The map of
 * fingers is keyed by control name, so a control has one finger at most, which stays down between
 * calls until something lifts it.
 */
#include "drive/pilot/Fingers.h"

#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointers/KeyBindings.h"
#include "flight/input/JetTouchPad.h"

namespace zelmar {
namespace {

constexpr char kPad[] = "TouchPad";
constexpr char kStick[] = "Joystick";
constexpr char kTilt[] = "Gyro";
/// Pixels after which the finger lifts to begin another stroke.
constexpr float kLongestStroke = 280;
/// The pad holds its last input under a finger that rests, so the finger never quite does.
constexpr float kTremble = 0.02f;

}  // namespace

void Fingers::Steer(Vec2 input) {
  if (Finger* finger = Touch(kPad)) {
    Stroke(*finger, input);
  } else if (Finger* thumb = Touch(kStick)) {
    const UiRect& stick = *UiRect::On(*FindObject(kStick));
    // Half the stick's size makes an input of 1 reach its edge: on a stick 200 wide, the finger
    // goes 100 from the centre.
    Move(*thumb, stick.LocalToScreen(stick.Area().Center() + input * stick.Size() / 2.0f));
  } else if (FindObject(kTilt)) {
    Tilt(input);
  }
}

// As far as the steering keys tilt the device, from the way that it lay.
void Fingers::Tilt(Vec2 input) {
  // Sampled once and kept until Untilt, so that later tilts start from the resting pose and don't
  // add up.
  if (!m_RestingAcceleration) m_RestingAcceleration = Input::Get().Acceleration();
  const Vec2 degrees = input * Assets::Load<KeyBindings>("KeyBindings")->steering.tiltDegrees;
  const Vec2 sideways = ClampLength(glm::sin(degrees * kDegreesToRadians), 1);
  // Completes a unit vector: 30 degrees on one axis gives 0.5 sideways and -0.866 here. The max
  // keeps rounding from putting a negative number under the root.
  const Vec3 fromFlat(sideways, -std::sqrt(std::max(1 - SquaredLength(sideways), 0.0f)));
  m_Platform.Post(TiltEvent{FromToRotation(-kForward, *m_RestingAcceleration) * fromFlat});
}

void Fingers::Untilt() {
  // The exchange also forgets the pose, so a second call posts nothing and the next tilt samples
  // afresh.
  if (m_RestingAcceleration) m_Platform.Post(TiltEvent{*std::exchange(m_RestingAcceleration, std::nullopt)});
}

void Fingers::Stroke(Finger& finger, Vec2 input) {
  // Lift destroys the finger, so the reference must not be used afterwards. A later Steer puts
  // down a new one at the pad's touch point.
  if (Distance(finger.position, finger.landed) > kLongestStroke) return Lift(kPad);
  const JetTouchPad& pad = *FindObject(kPad)->GetComponent<JetTouchPad>();
  const Vec2 motion = input / Vec2(pad.dragSensitivity_X, pad.dragSensitivity_Y);
  Move(finger, finger.position + motion + Vec2(kTremble, 0));
}

void Fingers::Hold(const std::string& button, bool down) {
  // Touch does the pressing as a side effect of the test, and leaves a finger that is already down
  // where it is.
  if (!down || !Touch(button)) Lift(button);
}

bool Fingers::Tap(const std::string& button) {
  if (!Touch(button)) return false;
  Lift(button);
  return true;
}

void Fingers::LiftAll() {
  while (!m_Down.empty()) Lift(std::string(m_Down.begin()->first));
  Untilt();
}

Fingers::Finger* Fingers::Touch(const std::string& control) {
  const Ref<SceneObject> object = FindObject(control);
  if (!object) {
    Lift(control);
    return nullptr;
  }
  // A finger that is already down is returned without asking again whether the button is usable.
  if (const auto held = m_Down.find(control); held != m_Down.end()) return &held->second;

  const Ref<Button> button = object->GetComponent<Button>();
  const std::optional<Vec2> point = Ui::Get().TouchPoint(*object);
  if (!point || (button && !button->IsUsable())) return nullptr;
  // Numbers only count up, so one is not reused for a later touch. The returned pointer stays good
  // until this entry is removed, since map nodes don't move.
  Finger& finger = m_Down[control] = {++m_LastNumber, *point, *point};
  m_Platform.Post(TouchEvent{finger.number, TouchPhase::Began, finger.position});
  return &finger;
}

void Fingers::Move(Finger& finger, Vec2 position) {
  finger.position = position;
  m_Platform.Post(TouchEvent{finger.number, TouchPhase::Moved, position});
}

void Fingers::Lift(const std::string& control) {
  // Extracting yields an empty handle for a control without a finger, so lifting twice is
  // harmless.
  if (const auto held = m_Down.extract(control))
    m_Platform.Post(TouchEvent{held.mapped().number, TouchPhase::Ended, held.mapped().position});
}

}  // namespace zelmar
