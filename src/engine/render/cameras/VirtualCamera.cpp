/*
 * Keeps the enabled virtual cameras in a list, chooses the live one from it and computes the shot
 * that it asks for. `OnEnable` appends and `OnDisable` removes, so list order is the order of
 * enabling, which `Live` relies on to settle equal priorities. `GetShot` works from the current
 * poses and screen size and stores nothing.
 */
#include "engine/render/cameras/VirtualCamera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/RunWide.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"

namespace zelmar {
namespace {

/// In the order enabled.
RunWide<List<Ref<VirtualCamera>>> running;

/// The vertical field of view that shows as much across on a screen of `aspect` as `degrees` does on one of
/// `wideAspect`.
float KeepingSides(float degrees, float aspect, float wideAspect) {
  if (wideAspect <= 0 || aspect <= 0 || aspect >= wideAspect) return degrees;
  // Widens the half height by the ratio of the aspects. From 60 degrees at a wide aspect of 2, a
  // screen of aspect 1 gets tan(30°) * 2 = 1.155, or about 98 degrees.
  const float halfHeight = std::tan(degrees / 2 * kDegreesToRadians) * wideAspect / aspect;
  return 2 * std::atan(halfHeight) / kDegreesToRadians;
}

}  // namespace

void VirtualCamera::Describe(TypeInfo<VirtualCamera>& type) {
  type.Order(kEngineOrder)
      .Field("priority", &VirtualCamera::priority)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Field("keepSidesBelowAspect", &VirtualCamera::keepSidesBelowAspect)
      .Field("blendSeconds", &VirtualCamera::blendSeconds)
      .Field("follow", &VirtualCamera::follow)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("lookAt", &VirtualCamera::lookAt);
}

Ref<VirtualCamera> VirtualCamera::Live() {
  Ref<VirtualCamera> live;
  for (const Ref<VirtualCamera>& camera : *running) {
    // `>=` lets a later camera replace an earlier one of equal priority.
    if (!live || camera->priority >= live->priority) live = camera;
  }
  return live;
}

Shot VirtualCamera::GetShot() const {
  const SceneObject& mount = follow ? *follow : Owner();
  const Vec3 position = mount.Position() + mount.ToWorldDirection(followOffset);
  const Vec2 screen = Engine::Get().GetPlatform().GetDisplay().Size();
  // A screen without height gives aspect 0, for which `KeepingSides` returns the field of view
  // unchanged.
  const float aspect = screen.y > 0 ? screen.x / screen.y : 0;
  // The direction is taken from the offset position, not from the mount, so that `lookAt` stays
  // centred whatever the offset.
  return {position, lookAt ? LookRotation(lookAt->Position() - position) : mount.Rotation(),
          KeepingSides(fieldOfView, aspect, keepSidesBelowAspect)};
}

void VirtualCamera::OnEnable() { running->emplace_back(this); }

void VirtualCamera::OnDisable() { running->Remove(this); }

}  // namespace zelmar
