#include "missions/cameras/OverlayCamerasManager.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void OverlayCamerasManager::Describe(TypeInfo<OverlayCamerasManager>& type) {
  type.Field("_overlayCameras", &OverlayCamerasManager::_overlayCameras)
      .Field("length", &OverlayCamerasManager::length)
      .Operation("GetCamera", &OverlayCamerasManager::GetCamera);
}

Ref<Camera> OverlayCamerasManager::GetCamera() {
  length = _overlayCameras.Count();
  for (const Ref<Camera>& camera : _overlayCameras) {
    if (camera->Owner().IsActiveInHierarchy()) return camera;
  }
  return _overlayCameras.empty() ? nullptr : _overlayCameras.front();
}

}  // namespace zelmar
