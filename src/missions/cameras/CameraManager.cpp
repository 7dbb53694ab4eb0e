/*
 * Gathers the mission's cameras, rig objects and view effects in one place, which other code
 * reaches through Instance. The references are described as fields to be filled from data, and the
 * getters only hand them out. Creation claims Instance; the start then leaves the main virtual
 * camera as the one active view of the list.
 */
#include "missions/cameras/CameraManager.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {
/// Before the managers, which build the player's jet as they are created.
constexpr int kOrder = -50;
}  // namespace

void CameraManager::Describe(TypeInfo<CameraManager>& type) {
  using Self = CameraManager;
  type.Order(kOrder)
      .Field("_isCreateInstance", &Self::_isCreateInstance)
      .Field("_mainCamera", &Self::_mainCamera)
      .Field("_vcMainCamera", &Self::_vcMainCamera)
      .Field("_vcPlayerDeath", &Self::_vcPlayerDeath)
      .Field("_cameraRig", &Self::_cameraRig)
      .Field("_camera_Parent", &Self::_camera_Parent)
      .Field("_camera_Parent2", &Self::_camera_Parent2)
      .Field("_pivot", &Self::_pivot)
      .Field("_highSpeedEffect", &Self::_highSpeedEffect)
      .Field("_figherAnimator", &Self::_figherAnimator)
      .Field("_vcams", &Self::_vcams)
      .ReadOnly("MainCamera", &Self::MainCamera)
      .ReadOnly("VCMainCamera", &Self::VCMainCamera)
      .ReadOnly("VcPlayerDeath", &Self::VcPlayerDeath)
      .ReadOnly("CameraRig", &Self::CameraRig)
      .ReadOnly("Camera_Parent", &Self::Camera_Parent)
      .ReadOnly("Camera_Parent2", &Self::Camera_Parent2)
      .ReadOnly("Pivot", &Self::Pivot)
      .ReadOnly("HighSpeedEffect", &Self::HighSpeedEffect)
      .ReadOnly("FigherAnimator", &Self::FigherAnimator)
      .ReadOnly("Vcams", &Self::Vcams)
      .Operation("DisableAllVirtualCameras", &Self::DisableAllVirtualCameras);
}

void CameraManager::DisableAllVirtualCameras() {
  for (const Ref<VirtualCamera>& camera : _vcams) {
    // Empty entries are passed over, and the main camera is skipped so that it isn't switched off
    // and on again.
    if (camera && camera != _vcMainCamera) camera->Owner().SetActive(false);
  }
  // Done even when the main camera is missing from _vcams. Unlike the list's entries, it must be
  // set.
  _vcMainCamera->Owner().SetActive(true);
}

void CameraManager::OnCreate() {
  // With the flag off, the component neither claims Instance nor is destroyed as a duplicate.
  if (!_isCreateInstance) return;
  if (Instance) return Destroy(Owner());
  Instance = this;
}

}  // namespace zelmar
