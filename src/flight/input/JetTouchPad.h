#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/pointers/PointerListeners.h"

namespace zelmar {

class FlagBoolHandler;

/// An area that steers by how fast a finger moves over it. A resting finger keeps the last values.
class JetTouchPad : public Widget, public DragListener {
 public:
  static void Describe(TypeInfo<JetTouchPad>& type);

  float GetXValue() const { return X_input; }
  /// Positive is downward.
  float GetYValue() const { return -Y_input; }
  bool IsDragging() const { return isDragging; }
  void ResetInputs();

  /// Optional; told when a drag begins.
  Ref<FlagBoolHandler> _flagBoolHandler;
  /// Input for each pixel of motion in a frame.
  float dragSensitivity_X = 0.01f;
  float dragSensitivity_Y = 0.01f;
  /// How fast X follows the finger, and both values return when it lifts; shares of the way in a second.
  float lerpMultiplyer = 0;
  float lerpMultiplyerForResetting = 0;
  /// The bound of X.
  float borderValue = 1.25f;

 private:
  void OnDisable() override { ResetInputs(); }
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging = false; }
  bool DragsAtOnce() const override { return true; }

  float X_input = 0;
  float Y_input = 0;
  /// Where the previous drag event found the finger.
  Vec2 startDragPosition;
  /// Where the latest drag event found the finger.
  Vec2 eventDataPosition;
  bool isDragging = false;
};

}  // namespace zelmar
