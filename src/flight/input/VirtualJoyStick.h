#pragma once

#include "engine/reflection/Event.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointers/PointerListeners.h"

namespace zelmar {

class CanvasGroup;
class Image;

/// A knob that is dragged about inside a circle.
class VirtualJoyStick : public Widget, public PressListener, public DragListener {
 public:
  static void Describe(TypeInfo<VirtualJoyStick>& type);

  /// No longer than 1. Its y points up when `inverted`, and otherwise down.
  Vec2 GetInputVector(bool inverted) const;
  /// From the first motion, not from the touch.
  bool IsPressed() const { return m_IsPressed; }
  void ResetInputs();

  /// Its edges are full deflection; its pivot must be in the middle.
  Ref<Image> backgroundImage;
  Ref<Image> joystickImage;
  /// Units in each physics step.
  float joystickReturnRate = 20;
  float normalAlpha = 1;
  float pressedAlpha = 1;
  bool joyStickFadeAlpha = false;
  float fadeAlphaSpeed = 0.1f;
  /// For data to wire; the stick itself raises only the other two, on each drag and on release.
  Event<Vec2> OnStartMoveEvent;
  Event<Vec2> OnMoveEvent, OnEndMoveEvent;

 private:
  void OnCreate() override;
  void OnDisable() override { ResetInputs(); }
  void OnPhysicsStep() override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

  Ref<CanvasGroup> m_CanvasGroup;
  bool m_IsPressed = false;
  Vec2 m_CurrentInputVector;
};

}  // namespace zelmar
