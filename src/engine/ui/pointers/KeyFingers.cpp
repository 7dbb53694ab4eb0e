/*
 * Turns key and gamepad state into touch and tilt events once per `Update`. Each binding has its
 * own finger number, and steering has another; `PutDown`, `Move` and `Lift` keep `m_Down` in step
 * with the events sent. Steering drags a control when one can be touched and tilts the device
 * otherwise.
 */
#include "engine/ui/pointers/KeyFingers.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace zelmar {
namespace {

constexpr int kSteeringFinger = -1;
/// The others count down from here.
constexpr int kFirstPressFinger = -2;

Vec2 GamepadStick() { return {Input::Get().Axis(GamepadAxis::LeftX), Input::Get().Axis(GamepadAxis::LeftY)}; }

}  // namespace

void KeyFingers::Update() {
  if (IsIdle()) return;
  const Ref<KeyBindings> bindings = Assets::Singleton<KeyBindings>();
  if (!bindings) return;
  for (int i = 0; i < bindings->presses.Count(); ++i) Press(kFirstPressFinger - i, bindings->presses[i]);
  Steer(bindings->steering);
}

bool KeyFingers::IsIdle() const {
  // The first three are leftovers of earlier frames: a finger to lift, a ramp to run back or a
  // tilt to undo still needs updates after all keys are released.
  return m_Down.empty() && m_KeyDeflection == Vec2(0) && !m_RestingAcceleration &&
         GamepadStick() == Vec2(0) && !Input::Get().IsAnyKeyHeld() && !Input::Get().AnyKeyWentDown();
}

// Only a fresh stroke presses: one key may open a panel and also be bound to the button that closes it.
void KeyFingers::Press(int finger, const KeyBindings::Press& binding) {
  if (binding.keys.WentDown() && !Ui::Get().KeyboardOwner()) {
    // Another key of the set may be struck while the finger is down, so that touch ends before a
    // new one begins.
    Lift(finger);
    PutDown(finger, binding.control);
  }
  // A key struck and released within one frame still gives a full tap, as this follows the press
  // above.
  if (!binding.keys.IsHeld()) Lift(finger);
}

void KeyFingers::Steer(const KeyBindings::Steering& steering) {
  const Vec2 deflection = ReadDeflection(steering);
  if (const auto down = m_Down.find(kSteeringFinger); down != m_Down.end()) {
    const Ref<SceneObject> control = down->second.control;
    if (deflection == Vec2(0) || !control || !control->IsActiveInHierarchy()) Lift(kSteeringFinger);
  }

  // The order matters: a finger already down keeps its control, and only without one are the stick
  // and then the pad tried.
  const bool touching = deflection != Vec2(0) &&
                        (m_Down.contains(kSteeringFinger) || PutDown(kSteeringFinger, steering.stick) ||
                         PutDown(kSteeringFinger, steering.pad));
  Tilt(touching ? Vec2(0) : deflection * steering.tiltDegrees);
  if (!touching) return;

  const Finger& finger = m_Down.at(kSteeringFinger);
  if (finger.control->Name() == steering.stick) {
    const UiRect& rect = UiRect::Of(*finger.control);
    // A stick is placed by its deflection: full right on one 200 wide is 100 from the centre. The
    // pad below instead moves on from the last position, by 30 pixels a frame at half deflection.
    Move(kSteeringFinger, rect.LocalToScreen(rect.Area().Center() + deflection * rect.Size() / 2.0f));
  } else {
    Move(kSteeringFinger, finger.position + deflection * steering.padPixelsPerFrame);
  }
}

Vec2 KeyFingers::ReadDeflection(const KeyBindings::Steering& steering) {
  if (Ui::Get().KeyboardOwner()) return {};
  // Opposite keys cancel out.
  const Vec2 held(steering.right.IsHeld() - steering.left.IsHeld(),
                  steering.up.IsHeld() - steering.down.IsHeld());
  // With a ramp of 0.15 seconds, a frame of 0.03 moves the deflection by 0.2.
  const float step = Time::RealDelta() / std::max(steering.rampSeconds, kTinyLength);
  m_KeyDeflection = MoveTowards(m_KeyDeflection, held, step);
  return glm::clamp(m_KeyDeflection + GamepadStick(), -1.0f, 1.0f);
}

void KeyFingers::Tilt(Vec2 degrees) {
  Input& input = Input::Get();
  if (degrees == Vec2(0)) {
    if (m_RestingAcceleration) input.Apply(TiltEvent{*std::exchange(m_RestingAcceleration, std::nullopt)});
    return;
  }
  // Stored only on the first tilted frame, so that later ones start from the rest position and do
  // not add up.
  if (!m_RestingAcceleration) m_RestingAcceleration = input.Acceleration();
  // Tilts of 50 degrees on both axes give a length of 1.08, which must be cut to 1 for the root
  // below.
  const Vec2 sideways = ClampLength(glm::sin(degrees * kDegreesToRadians), 1);
  const Vec3 fromFlat(sideways, -std::sqrt(std::max(1 - SquaredLength(sideways), 0.0f)));
  input.Apply(TiltEvent{FromToRotation(-kForward, *m_RestingAcceleration) * fromFlat});
}

bool KeyFingers::PutDown(int finger, const std::string& control) {
  for (const Ref<SceneObject>& object : World::Get().Index().Named(control)) {
    const std::optional<Vec2> point = Ui::Get().TouchPoint(*object);
    // Another object of the same name may still be touchable.
    if (!point) continue;
    m_Down[finger] = {object, *point};
    Input::Get().Apply(TouchEvent{finger, TouchPhase::Began, *point});
    return true;
  }
  return false;
}

void KeyFingers::Move(int finger, Vec2 position) {
  m_Down.at(finger).position = position;
  Input::Get().Apply(TouchEvent{finger, TouchPhase::Moved, position});
}

void KeyFingers::Lift(int finger) {
  // Does nothing for a finger that is not down, so callers need not check.
  if (const auto lifted = m_Down.extract(finger)) {
    Input::Get().Apply(TouchEvent{finger, TouchPhase::Ended, lifted.mapped().position});
  }
}

}  // namespace zelmar
