#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class Slider;

/// A camera that backs away from its parent's origin, along the parent's z axis.
class ZoomCameraControl : public Component {
 public:
  static void Describe(TypeInfo<ZoomCameraControl>& type);

  /// The distance as a negative number, so that a greater value is closer.
  void SetZoom(float zoom);

  bool useSliderZoom = true;
  float minZoomDistance = 10, maxZoomDistance = 100;
  float initialZoom = -50;

 private:
  void OnStart() override { SetZoom(initialZoom); }
};

/// The slider of the scene's `ZoomCameraControl`.
class Bastik_UI_Handler : public Component {
 public:
  static void Describe(TypeInfo<Bastik_UI_Handler>& type);

  static void ChangeZoomValue(float zoom);

  Ref<Slider> _sdrZoom;

 private:
  void OnStart() override;
};

}  // namespace zelmar
