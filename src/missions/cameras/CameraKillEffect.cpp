/*
 * Takes the camera's object off its parent, so that it stays when the parent moves or goes, and
 * destroys it kLingerSeconds later through a delayed call.
 */
#include "missions/cameras/CameraKillEffect.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {
constexpr float kLingerSeconds = 1;
}

void CameraKillEffect::Describe(TypeInfo<CameraKillEffect>& type) {
  type.Operation("LeaveParentAndDestroyCamera", &CameraKillEffect::LeaveParentAndDestroyCamera);
}

void CameraKillEffect::LeaveParentAndDestroyCamera() {
  Owner().SetParent(nullptr);
  CallLater(kLingerSeconds, {this, &CameraKillEffect::DestroyCamera});
}

void CameraKillEffect::DestroyCamera() { Destroy(Owner()); }

}  // namespace zelmar
