#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/pointers/PointerListeners.h"

namespace zelmar {
class Camera;
class UiRect;
}  // namespace zelmar

namespace zelmar::Pellan {

/// Swells a fire button while it is held, and may zoom a camera in as well.
class ShootButtonAnimator : public Widget, public PressListener {
 public:
  static void Describe(TypeInfo<ShootButtonAnimator>& type);

  float pressScale = 1.1f;
  float scaleAnimDuration = 0.12f;
  /// Optional.
  Ref<Camera> targetCamera;
  float zoomInFOV = 40;
  float zoomAnimDuration = 0.12f;
  /// The button's own rectangle, and the camera's view as it was, both taken at creation.
  Ref<UiRect> rect;
  float originalFOV = 0;

 private:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent&) override { Animate(pressScale, zoomInFOV); }
  void OnPointerUp(const PointerEvent&) override { Animate(1, originalFOV); }

  void Animate(float scale, float fieldOfView);
};

}  // namespace zelmar::Pellan
