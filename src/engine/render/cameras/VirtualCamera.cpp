#include "engine/render/cameras/VirtualCamera.h"

#include "engine/core/RunWide.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

/// In the order enabled.
RunWide<List<Ref<VirtualCamera>>> running;

}  // namespace

void VirtualCamera::Describe(TypeInfo<VirtualCamera>& type) {
  type.Order(kEngineOrder)
      .Field("priority", &VirtualCamera::priority)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Field("blendSeconds", &VirtualCamera::blendSeconds)
      .Field("follow", &VirtualCamera::follow)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("lookAt", &VirtualCamera::lookAt);
}

Ref<VirtualCamera> VirtualCamera::Live() {
  Ref<VirtualCamera> live;
  for (const Ref<VirtualCamera>& camera : *running) {
    if (!live || camera->priority >= live->priority) live = camera;
  }
  return live;
}

Shot VirtualCamera::GetShot() const {
  const SceneObject& mount = follow ? *follow : Owner();
  const Vec3 position = mount.Position() + mount.ToWorldDirection(followOffset);
  return {position, lookAt ? LookRotation(lookAt->Position() - position) : mount.Rotation(), fieldOfView};
}

void VirtualCamera::OnEnable() { running->emplace_back(this); }

void VirtualCamera::OnDisable() { running->Remove(this); }

}  // namespace zelmar
