#include "world/sky/CamAndFogDistance.h"

#include "engine/core/Text.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/resources/ShaderParameters.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/run/Is.h"

namespace zelmar {
namespace {
float FogStart() { return ShaderGlobals().GetFloat("_FogStart"); }
}  // namespace

void CamAndFogDistance::Describe(TypeInfo<CamAndFogDistance>& type) {
  using Self = CamAndFogDistance;
  type.Field("_sdrFog", &Self::_sdrFog)
      .Field("_sdrCameraFarClipPlane", &Self::_sdrCameraFarClipPlane)
      .Field("_txtFogEndValue", &Self::_txtFogEndValue)
      .Field("_txtCameraFarClipPlaneValue", &Self::_txtCameraFarClipPlaneValue)
      .Field("_currentFogEndDistance", &Self::_currentFogEndDistance)
      .Field("_fogEndDistance", &Self::_fogEndDistance)
      .Field("_currentCameraFarClipPlane", &Self::_currentCameraFarClipPlane)
      .Field("_cameraFarClipPlane", &Self::_cameraFarClipPlane)
      .Operation("ChangeFogValue", &CamAndFogDistance::ChangeFogValue)
      .Operation("ChangeCameraFarClip", &CamAndFogDistance::ChangeCameraFarClip);
}

void CamAndFogDistance::ChangeFogValue(float val) {
  _currentFogEndDistance = static_cast<float>(ToInt(_fogEndDistance * val));
  ShaderGlobals().SetFloat("_FogLength", _currentFogEndDistance - FogStart());
  _txtFogEndValue->SetText(ToText(_currentFogEndDistance));
}

void CamAndFogDistance::ChangeCameraFarClip(float val) {
  _currentCameraFarClipPlane = static_cast<float>(ToInt(_cameraFarClipPlane * val));
  Camera::Main()->farClip = _currentCameraFarClipPlane;
  _txtCameraFarClipPlaneValue->SetText(ToText(_currentCameraFarClipPlane));
}

void CamAndFogDistance::OnStart() {
  if (!Is::DebugBuild()) Destroy(Owner());
  _fogEndDistance = FogStart() + ShaderGlobals().GetFloat("_FogLength");
  _cameraFarClipPlane = Camera::Main()->farClip;
  ChangeFogValue(1);
  ChangeCameraFarClip(1);
}

}  // namespace zelmar
