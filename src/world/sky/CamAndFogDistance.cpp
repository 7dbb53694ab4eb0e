#include "world/sky/CamAndFogDistance.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/resources/ShaderParameters.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "framework/run/Is.h"

namespace zelmar {
namespace {
float FogStart() { return ShaderGlobals().GetFloat("_FogStart"); }
}  // namespace

void CamAndFogDistance::Describe(TypeInfo<CamAndFogDistance>& type) {
  type.Field("_txtFogEndValue", &CamAndFogDistance::_txtFogEndValue)
      .Field("_txtCameraFarClipPlaneValue", &CamAndFogDistance::_txtCameraFarClipPlaneValue)
      .Operation("ChangeFogValue", &CamAndFogDistance::ChangeFogValue)
      .Operation("ChangeCameraFarClip", &CamAndFogDistance::ChangeCameraFarClip);
}

void CamAndFogDistance::ChangeFogValue(float val) {
  const int end = ToInt(_fogEndDistance * val);
  ShaderGlobals().SetFloat("_FogLength", end - FogStart());
  _txtFogEndValue->SetText(std::to_string(end));
}

void CamAndFogDistance::ChangeCameraFarClip(float val) {
  const int farClip = ToInt(_cameraFarClipPlane * val);
  Camera::Main()->farClip = farClip;
  _txtCameraFarClipPlaneValue->SetText(std::to_string(farClip));
}

void CamAndFogDistance::OnStart() {
  if (!Is::DebugBuild()) Destroy(Owner());
  _fogEndDistance = FogStart() + ShaderGlobals().GetFloat("_FogLength");
  _cameraFarClipPlane = Camera::Main()->farClip;
  ChangeFogValue(1);
  ChangeCameraFarClip(1);
}

}  // namespace zelmar
