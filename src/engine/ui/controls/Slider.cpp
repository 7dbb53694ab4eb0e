/*
 * Keeps a value within its limits and places the fill and the handle by anchors. Touches,
 * fractions and changes of the limits all end in SetValue, which leaves rounding, clamping and
 * drawing to SetValueWithoutNotice.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void Slider::Describe(TypeInfo<Slider>& type) {
  type.Base<Control>()
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Property("value", &Slider::GetValue, &Slider::SetValue)
      .Transient("fraction", &Slider::Fraction, &Slider::SetFraction)
      .Field("vertical", &Slider::vertical)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
  const float before = m_Value;
  SetValueWithoutNotice(value);
  // Compares what was stored, not what was asked for: setting 5 on a slider already at its maximum
  // of 1 raises nothing.
  if (m_Value != before && Owner().IsInScene()) onValueChanged.Invoke(m_Value);
}

void Slider::SetValueWithoutNotice(float value) {
  // NaN differs even from itself, so once stored it would count as a change on every call.
  if (std::isnan(value)) return;
  m_Value = Clamp(wholeNumbers ? Round(value) : value, m_Min, m_Max);
  Show();
}

void Slider::SetMinValue(float min) {
  m_Min = min;
  // Clamps the value to the new limit and redraws even if the value stays, since its fraction may
  // differ: 0.5 goes from half to a quarter when the maximum goes from 1 to 2.
  SetValue(m_Value);
}

void Slider::SetMaxValue(float max) {
  m_Max = max;
  SetValue(m_Value);
}

void Slider::OnCreate() {
  Control::OnCreate();
  Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // A press alone already moves the value to the touched place.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  const UiRect& track = handle ? UiRect::Of(*handle->Owner().Parent()) : GetRect();
  if (const std::optional<Vec2> point = track.ScreenToLocal(event.position)) {
    SetFraction(InverseLerp(track.Area().min[Axis()], track.Area().max[Axis()], (*point)[Axis()]));
  }
}

void Slider::Show() {
  if (fill) {
    Anchors anchors{Vec2(0), Vec2(1)};
    anchors.max[Axis()] = Fraction();
    fill->SetAnchors(anchors);
  }
  if (handle) {
    Anchors anchors = handle->GetAnchors();
    anchors.min[Axis()] = anchors.max[Axis()] = Fraction();
    handle->SetAnchors(anchors);
  }
}

}  // namespace zelmar
