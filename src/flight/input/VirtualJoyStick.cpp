/*
 * Turns a drag into a vector no longer than 1 and moves the knob to match. OnDrag writes the
 * vector and the pressed flag, callers poll them or listen to the events, and ResetInputs clears
 * both. OnPhysicsStep then eases the knob home and the opacity towards its target.
 */
#include "flight/input/VirtualJoyStick.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace zelmar {

void VirtualJoyStick::Describe(TypeInfo<VirtualJoyStick>& type) {
  using Self = VirtualJoyStick;
  type.Base<Widget>()
      .Field("backgroundImage", &Self::backgroundImage)
      .Field("joystickImage", &Self::joystickImage)
      .Field("joystickReturnRate", &Self::joystickReturnRate)
      .Field("normalAlpha", &Self::normalAlpha)
      .Field("pressedAlpha", &Self::pressedAlpha)
      .Field("joyStickFadeAlpha", &Self::joyStickFadeAlpha)
      .Field("fadeAlphaSpeed", &Self::fadeAlphaSpeed)
      .Field("OnStartMoveEvent", &Self::OnStartMoveEvent)
      .Field("OnMoveEvent", &Self::OnMoveEvent)
      .Field("OnEndMoveEvent", &Self::OnEndMoveEvent)
      .ReadOnly("IsPressed", &Self::IsPressed)
      .Operation("GetInputVector", &Self::GetInputVector)
      .Operation("ResetInputs", &Self::ResetInputs);
}

Vec2 VirtualJoyStick::GetInputVector(bool inverted) const {
  // The stored y is positive upwards, so (0.6, 0.8) comes back as (0.6, -0.8) unless `inverted` is
  // set.
  return m_CurrentInputVector * Vec2(1, inverted ? 1 : -1);
}

// Leaves the knob where it is; with the flag clear, OnPhysicsStep walks it back to the middle.
void VirtualJoyStick::ResetInputs() {
  m_IsPressed = false;
  m_CurrentInputVector = {};
}

void VirtualJoyStick::OnCreate() {
  Widget::OnCreate();
  m_CanvasGroup = Owner().GetComponent<CanvasGroup>();
  m_CanvasGroup->alpha = normalAlpha;
}

void VirtualJoyStick::OnPhysicsStep() {
  UiRect& knob = joystickImage->GetRect();
  if (!m_IsPressed && knob.AnchoredPosition() != Vec2(0))
    knob.SetAnchoredPosition(MoveTowards(knob.AnchoredPosition(), Vec2(0), joystickReturnRate));

  m_CanvasGroup->alpha = MoveTowards(m_CanvasGroup->alpha, m_IsPressed ? pressedAlpha : normalAlpha,
                                     joyStickFadeAlpha ? fadeAlphaSpeed : kInfinity);
}

void VirtualJoyStick::OnDrag(const PointerEvent& event) {
  m_IsPressed = true;
  const UiRect& area = backgroundImage->GetRect();
  if (const std::optional<Vec2> point = area.ScreenToLocal(event.position)) {
    const Vec2 reach = area.Size() / 2.0f;
    // With a 200 by 200 background, reach is (100, 100): a touch at (150, 0) gives (1.5, 0), is
    // cut to (1, 0), and puts the knob at (100, 0).
    m_CurrentInputVector = ClampLength(*point / reach, 1);
    joystickImage->GetRect().SetAnchoredPosition(m_CurrentInputVector * reach);
  }
  // Raised even when the position could not be converted; listeners then get the previous vector
  // again.
  OnMoveEvent.Invoke(m_CurrentInputVector);
}

void VirtualJoyStick::OnPointerUp(const PointerEvent&) {
  // Reset comes first so that listeners to the end event receive a zero vector.
  ResetInputs();
  OnEndMoveEvent.Invoke(m_CurrentInputVector);
}

}  // namespace zelmar
