#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/pointers/PointerListeners.h"

namespace zelmar {

/// A widget that the player works. It shows presses, hovering and being out of use on everything inside it,
/// in real time and without touching any colour or scale that the game may animate.
class Control : public Widget, public PressListener, public HoverListener {
 public:
  static void Describe(TypeInfo<Control>& type);

  /// Running and interactable, as are the canvas groups around it.
  bool IsUsable() const;
  bool IsPressed() const { return m_Fingers > 0; }
  void Affect(Appearance& appearance) const override;

  bool interactable = true;
  float pressedScale = 1;
  Color pressedTint{0.78f, 0.78f, 0.78f};
  /// Anything but white also drains the colour.
  Color disabledTint{0.7f, 0.73f, 0.8f, 0.75f};

 protected:
  // Overrides call these.
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { m_Hovered = true; }
  void OnPointerExit(const PointerEvent&) override { m_Hovered = false; }

 private:
  int m_Fingers = 0;
  float m_ReleasedAt = -kInfinity;
  bool m_Hovered = false;
};

}  // namespace zelmar
