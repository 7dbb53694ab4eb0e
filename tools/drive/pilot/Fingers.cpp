#include "drive/pilot/Fingers.h"

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "flight/input/JetTouchPad.h"

namespace zelmar {
namespace {

constexpr char kPad[] = "TouchPad";
constexpr char kStick[] = "Joystick";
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
    Move(*thumb, stick.LocalToScreen(stick.Area().Center() + input * stick.Size() / 2.0f));
  }
}

void Fingers::Stroke(Finger& finger, Vec2 input) {
  if (Distance(finger.position, finger.landed) > kLongestStroke) return Lift(kPad);
  const JetTouchPad& pad = *FindObject(kPad)->GetComponent<JetTouchPad>();
  const Vec2 motion = input / Vec2(pad.dragSensitivity_X, pad.dragSensitivity_Y);
  Move(finger, finger.position + motion + Vec2(kTremble, 0));
}

void Fingers::Hold(const std::string& button, bool down) {
  if (!down || !Touch(button)) Lift(button);
}

bool Fingers::Tap(const std::string& button) {
  if (!Touch(button)) return false;
  Lift(button);
  return true;
}

void Fingers::LiftAll() {
  while (!m_Down.empty()) Lift(std::string(m_Down.begin()->first));
}

Fingers::Finger* Fingers::Touch(const std::string& control) {
  const Ref<SceneObject> object = FindObject(control);
  if (!object) {
    Lift(control);
    return nullptr;
  }
  if (const auto held = m_Down.find(control); held != m_Down.end()) return &held->second;

  const Ref<Button> button = object->GetComponent<Button>();
  const std::optional<Vec2> point = Ui::Get().TouchPoint(*object);
  if (!point || (button && !button->IsUsable())) return nullptr;
  Finger& finger = m_Down[control] = {++m_LastNumber, *point, *point};
  m_Platform.Post(TouchEvent{finger.number, TouchPhase::Began, finger.position});
  return &finger;
}

void Fingers::Move(Finger& finger, Vec2 position) {
  finger.position = position;
  m_Platform.Post(TouchEvent{finger.number, TouchPhase::Moved, position});
}

void Fingers::Lift(const std::string& control) {
  if (const auto held = m_Down.extract(control))
    m_Platform.Post(TouchEvent{held.mapped().number, TouchPhase::Ended, held.mapped().position});
}

}  // namespace zelmar
