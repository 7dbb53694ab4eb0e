/*
 * Keeps one held flag, read through IsPressed, beside separate events for press, release and click
 * that other code can listen to. A click goes straight to its event without touching the flag.
 */
#pragma once

#include "engine/reflection/Event.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointers/PointerListeners.h"

namespace zelmar {

class CanvasGroup;
class Image;

/// A button that is held, and shrinks and fades while it is.
class VirtualButton : public Widget, public PressListener, public ClickListener {
 public:
  static void Describe(TypeInfo<VirtualButton>& type);

  bool IsPressed() const { return m_IsPressed; }

  Ref<Image> BGImage;
  float BGScaleWhenPress = 0.7f;
  bool useAnimation = false;
  /// Units in each physics step.
  float animationSpeed = 30;
  float normalAlpha = 1;
  float pressedAlpha = 1;
  bool buttonFadeAlpha = false;
  float fadeAlphaSpeed = 0.1f;
  Event<> OnPointerDownEvent, OnPointerUpEvent, OnPointerClickEvent;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // The pointer details are dropped here, so listeners learn that a click happened but not where.
  void OnClick(const PointerEvent&) override { OnPointerClickEvent.Invoke(); }

  Ref<CanvasGroup> m_CanvasGroup;
  Vec2 m_OriginalSize;
  Vec2 m_PressSize;
  bool m_IsPressed = false;
};

}  // namespace zelmar
