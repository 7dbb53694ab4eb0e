/*
 * Tracks a press, raises its events and lets the background's size and opacity follow. The pointer
 * handlers only change m_IsPressed and invoke the events; OnPhysicsStep does the animation, using
 * the sizes and the canvas group that OnCreate has taken.
 */
#include "flight/input/VirtualButton.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace zelmar {

void VirtualButton::Describe(TypeInfo<VirtualButton>& type) {
  using Self = VirtualButton;
  type.Base<Widget>()
      .Field("BGImage", &Self::BGImage)
      .Field("BGScaleWhenPress", &Self::BGScaleWhenPress)
      .Field("useAnimation", &Self::useAnimation)
      .Field("animationSpeed", &Self::animationSpeed)
      .Field("normalAlpha", &Self::normalAlpha)
      .Field("pressedAlpha", &Self::pressedAlpha)
      .Field("buttonFadeAlpha", &Self::buttonFadeAlpha)
      .Field("fadeAlphaSpeed", &Self::fadeAlphaSpeed)
      .Field("OnPointerDownEvent", &Self::OnPointerDownEvent)
      .Field("OnPointerUpEvent", &Self::OnPointerUpEvent)
      .Field("OnPointerClickEvent", &Self::OnPointerClickEvent)
      .ReadOnly("IsPressed", &Self::IsPressed);
}

void VirtualButton::OnCreate() {
  Widget::OnCreate();
  // Measured once, so a background that is resized later is drawn back to this size.
  m_OriginalSize = BGImage->GetRect().Size();
  m_PressSize = m_OriginalSize * BGScaleWhenPress;
  m_CanvasGroup = Owner().GetComponent<CanvasGroup>();
}

// A hidden button hears of no lifted finger, and would leave the gun firing or the throttle open.
void VirtualButton::OnDisable() {
  if (m_IsPressed) OnPointerUp({});
}

void VirtualButton::OnPhysicsStep() {
  UiRect& background = BGImage->GetRect();
  const Vec2 size = m_IsPressed ? m_PressSize : m_OriginalSize;
  // The speed is a distance for each physics step: at 4, a width going from 100 to 110 passes 104
  // and 108. An infinite speed arrives in one step.
  if (background.Size() != size)
    background.SetSize(MoveTowards(background.Size(), size, useAnimation ? animationSpeed : kInfinity));

  m_CanvasGroup->alpha = MoveTowards(m_CanvasGroup->alpha, m_IsPressed ? pressedAlpha : normalAlpha,
                                     buttonFadeAlpha ? fadeAlphaSpeed : kInfinity);
}

void VirtualButton::OnPointerDown(const PointerEvent&) {
  // Set before the event, so that listeners already find the new state.
  m_IsPressed = true;
  OnPointerDownEvent.Invoke();
}

void VirtualButton::OnPointerUp(const PointerEvent&) {
  m_IsPressed = false;
  OnPointerUpEvent.Invoke();
}

}  // namespace zelmar
