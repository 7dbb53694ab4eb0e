/*
 * Chooses one overlay camera from a list for whoever asks through Instance, and describes the
 * fields of two marker components that just hold camera references.
 */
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

void Camera_BaseHandler::Describe(TypeInfo<Camera_BaseHandler>& type) {
  type.Field("_isActive", &Camera_BaseHandler::_isActive)
      .Field("_myCamera", &Camera_BaseHandler::_myCamera)
      .Field("_overlayCamera", &Camera_BaseHandler::_overlayCamera)
      .ReadOnly("BaseCamera", &Camera_BaseHandler::BaseCamera);
}

void Camera_OverlayHandler::Describe(TypeInfo<Camera_OverlayHandler>& type) {
  type.Field("_myCamera", &Camera_OverlayHandler::_myCamera)
      .Field("_baseCamera", &Camera_OverlayHandler::_baseCamera);
}

Ref<Camera> OverlayCamerasManager::GetCamera() {
  // Refreshed by this call alone, so a change to the list shows in length only after the next one.
  length = _overlayCameras.Count();
  for (const Ref<Camera>& camera : _overlayCameras) {
    // List order decides between several active cameras. Each entry looked at must be set.
    if (camera->Owner().IsActiveInHierarchy()) return camera;
  }
  // This fallback is a camera that isn't active, so callers can't take an active one for granted.
  return _overlayCameras.empty() ? nullptr : _overlayCameras.front();
}

}  // namespace zelmar
