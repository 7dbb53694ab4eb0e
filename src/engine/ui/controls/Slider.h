#pragma once

#include "engine/reflection/Event.h"
#include "engine/ui/controls/Control.h"

namespace zelmar {

/// A value in a range, shown as a bar and set by dragging. Changing the value or the range clamps the value
/// and raises `onValueChanged` if that changed it.
class Slider : public Control, public DragListener {
 public:
  static void Describe(TypeInfo<Slider>& type);

  float GetValue() const { return m_Value; }
  void SetValue(float value);
  void SetValueWithoutNotice(float value);
  /// From 0 to 1.
  float Fraction() const { return InverseLerp(m_Min, m_Max, m_Value); }
  void SetFraction(float fraction) { SetValue(fraction >= 1 ? m_Max : Lerp(m_Min, m_Max, fraction)); }
  float MinValue() const { return m_Min; }
  void SetMinValue(float min);
  float MaxValue() const { return m_Max; }
  void SetMaxValue(float max);

  bool wholeNumbers = false;
  bool vertical = false;
  /// Stretched over the value's share of its parent.
  Ref<UiRect> fill;
  /// Anchored at the value's place along its parent.
  Ref<UiRect> handle;
  Event<float> onValueChanged;

 private:
  void OnCreate() override;
  /// A mere bar must not take touches from the button, list or pad behind it.
  bool IsListening() const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }
  void Show();
  int Axis() const { return vertical ? 1 : 0; }

  float m_Min = 0;
  float m_Max = 1;
  float m_Value = 0;
};

}  // namespace zelmar
