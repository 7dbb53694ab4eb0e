/*
 * Ties a UI slider to the camera's distance, with distances held as negative numbers throughout.
 * At start the handler reads the scene's zoom control and gives the slider its range and first
 * value; from then on each value passed to ChangeZoomValue goes to SetZoom, which clamps it and
 * moves the camera.
 */
#include "missions/legacy/Bastik_UI_Handler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Slider.h"

namespace zelmar {

void ZoomCameraControl::Describe(TypeInfo<ZoomCameraControl>& type) {
  type.Field("useSliderZoom", &ZoomCameraControl::useSliderZoom)
      .Field("minZoomDistance", &ZoomCameraControl::minZoomDistance)
      .Field("maxZoomDistance", &ZoomCameraControl::maxZoomDistance)
      .Field("initialZoom", &ZoomCameraControl::initialZoom);
}

void ZoomCameraControl::SetZoom(float zoom) {
  // With the limits 10 and 100 the range is -100 to -10: -50 stays, while -5 becomes -10.
  Owner().SetLocalPosition({0, 0, Clamp(zoom, -maxZoomDistance, -minZoomDistance)});
}

void Bastik_UI_Handler::Describe(TypeInfo<Bastik_UI_Handler>& type) {
  type.Field("_sdrZoom", &Bastik_UI_Handler::_sdrZoom)
      .Operation("ChangeZoomValue", &Bastik_UI_Handler::ChangeZoomValue);
}

void Bastik_UI_Handler::OnStart() {
  const ZoomCameraControl& control = *FindComponent<ZoomCameraControl>();
  _sdrZoom->Owner().SetActive(control.useSliderZoom);
  if (!control.useSliderZoom) return;
  // The limits swap ends with the sign: the greatest distance gives the slider's minimum.
  _sdrZoom->SetMinValue(-control.maxZoomDistance);
  _sdrZoom->SetMaxValue(-control.minZoomDistance);
  _sdrZoom->SetValue(control.initialZoom);
}

void Bastik_UI_Handler::ChangeZoomValue(float zoom) { FindComponent<ZoomCameraControl>()->SetZoom(zoom); }

}  // namespace zelmar
