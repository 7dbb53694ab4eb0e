/*
 * Turns a finger's motion from one drag event to the next into two steering values. While
 * isDragging is set, only the drag events change them; after that OnFrame eases both back towards
 * 0. ResetInputs, which also runs when the pad is disabled, drops them at once.
 */
#include "flight/input/JetTouchPad.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/events/FlagBoolHandler.h"

namespace zelmar {
namespace {
constexpr float kBoundOfY = 1.25f;
}

void JetTouchPad::Describe(TypeInfo<JetTouchPad>& type) {
  using Self = JetTouchPad;
  type.Base<Widget>()
      .Field("_flagBoolHandler", &Self::_flagBoolHandler)
      .Field("dragSensitivity_X", &Self::dragSensitivity_X)
      .Field("dragSensitivity_Y", &Self::dragSensitivity_Y)
      .Field("lerpMultiplyer", &Self::lerpMultiplyer)
      .Field("lerpMultiplyerForResetting", &Self::lerpMultiplyerForResetting)
      .Field("borderValue", &Self::borderValue)
      .Field("X_input", &Self::X_input)
      .Field("Y_input", &Self::Y_input)
      .Field("startDragPosition", &Self::startDragPosition)
      .Field("eventDataPosition", &Self::eventDataPosition)
      .Field("isDragging", &Self::isDragging)
      .Operation("GetXValue", &Self::GetXValue)
      .Operation("GetYValue", &Self::GetYValue)
      .Operation("IsDragging", &Self::IsDragging)
      .Operation("ResetInputs", &Self::ResetInputs);
}

void JetTouchPad::ResetInputs() {
  X_input = Y_input = 0;
  startDragPosition = eventDataPosition = {};
  isDragging = false;
}

void JetTouchPad::OnFrame() {
  if (isDragging) return;
  const float share = Time::Delta() * lerpMultiplyerForResetting;
  // With a multiplier of 5 and a frame of 0.02 s the share is a tenth, so 1 falls to 0.9 and then
  // to 0.81.
  X_input = Lerp(X_input, 0, share);
  Y_input = Lerp(Y_input, 0, share);
}

void JetTouchPad::OnBeginDrag(const PointerEvent& event) {
  isDragging = true;
  if (_flagBoolHandler) _flagBoolHandler->FireFlag();
  // Without this the first motion would be measured from where the previous drag ended.
  startDragPosition = event.position;
}

void JetTouchPad::OnDrag(const PointerEvent& event) {
  eventDataPosition = event.position;
  // The exchange moves the reference point along: from 100 to 112 the motion is 12, which at 0.01
  // aims X at 0.12.
  const Vec2 motion = event.position - std::exchange(startDragPosition, event.position);
  const float followed = Lerp(X_input, motion.x * dragSensitivity_X, Time::Delta() * lerpMultiplyer);
  X_input = Clamp(followed, -borderValue, borderValue);
  // Y takes the new value at once, where X only approaches it.
  Y_input = Clamp(motion.y * dragSensitivity_Y, -kBoundOfY, kBoundOfY);
}

}  // namespace zelmar
