#include "world/sky/SkyPieces.h"

#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
constexpr int kAfterCameraRigs = 1000;
}

void VerdexMoveSky::Describe(TypeInfo<VerdexMoveSky>& type) {
  type.Order(kAfterCameraRigs).Field("_cameraTransform", &VerdexMoveSky::_cameraTransform);
}

void VerdexMoveSky::OnLateFrame() {
  if (!_cameraTransform && Camera::Main()) _cameraTransform = Camera::Main()->Owner();
  if (_cameraTransform) Owner().SetPosition(_cameraTransform->Position());
}

void VerdexCirrus::OnCreate() {
  const Vec3 angles = Owner().LocalEulerAngles();
  Owner().SetLocalEulerAngles({angles.x, Random().Range(0.0f, 360.0f), angles.z});
}

void VerdexSunMoonTexture::Describe(TypeInfo<VerdexSunMoonTexture>& type) {
  type.Field("moonMaterial", &VerdexSunMoonTexture::moonMaterial);
}

}  // namespace zelmar
