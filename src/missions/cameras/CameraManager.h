#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Animator;
class Camera;
class ParticleSystem;
class VirtualCamera;

/// Where the player's systems find the mission's cameras. The mission starts on the main virtual camera;
/// another view is shown by activating its object.
class CameraManager : public Component {
 public:
  static void Describe(TypeInfo<CameraManager>& type);

  Ref<Camera> MainCamera() const { return _mainCamera; }
  Ref<VirtualCamera> VCMainCamera() const { return _vcMainCamera; }
  Ref<VirtualCamera> VcPlayerDeath() const { return _vcPlayerDeath; }
  /// The rig's objects, from the outside in: placed on the jet, slid, shaken, and turned to a target.
  Ref<SceneObject> CameraRig() const { return _cameraRig; }
  Ref<SceneObject> Camera_Parent() const { return _camera_Parent; }
  Ref<SceneObject> Camera_Parent2() const { return _camera_Parent2; }
  Ref<SceneObject> Pivot() const { return _pivot; }
  Ref<ParticleSystem> HighSpeedEffect() const { return _highSpeedEffect; }
  Ref<Animator> FigherAnimator() const { return _figherAnimator; }
  const List<Ref<VirtualCamera>>& Vcams() const { return _vcams; }

  /// All but the main one.
  void DisableAllVirtualCameras();

  static inline Ref<CameraManager> Instance;

  bool _isCreateInstance = true;
  Ref<Camera> _mainCamera;
  Ref<VirtualCamera> _vcMainCamera, _vcPlayerDeath;
  Ref<SceneObject> _cameraRig, _camera_Parent, _camera_Parent2, _pivot;
  Ref<ParticleSystem> _highSpeedEffect;
  Ref<Animator> _figherAnimator;
  List<Ref<VirtualCamera>> _vcams;

 private:
  void OnCreate() override;
  void OnStart() override { DisableAllVirtualCameras(); }
};

}  // namespace zelmar
