#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace zelmar {

class CameraShakeInstance;
class FighterHardwareInputSystem;

/// Keeps the camera rig on one of the jet's view points. From outside, the camera falls back under
/// throttle, closes in under the brake and follows the bank lazily.
class FighterCameraSystem : public Component {
 public:
  // Without an additional view, any index but the first means the cockpit.
  static constexpr int kChaseView = 0;
  static constexpr int kAdditionalView = 1;
  static constexpr int kCockpitView = 2;

  static void Describe(TypeInfo<FighterCameraSystem>& type);

  void CameraMoveUpdateInterface(float throttle, float brake);
  void CollisionInterace();
  void ResetFnc();
  /// Takes the camera's present place as its rest, from which it no longer slides.
  void CameraAfterCheckPoint();

  /// To the next view.
  void ChangeViewInterface();
  /// Ignores a view that there is not.
  void ChangeCameraViewPoint(int viewPoint);
  void mainBodyPointCamera() { m_CurrentPointIndex = kChaseView; }
  void additionalPointCamera() { m_CurrentPointIndex = kAdditionalView; }
  void cockPitView() { m_CurrentPointIndex = kCockpitView; }
  void FocusOnMissileAndReturnBack(int moveToBodyPoint, float focusDuration, int returnToBodyPoint);
  /// Waits, changes the view, waits and launches, then waits and changes it again. From data there is
  /// nothing to launch, and only the views change.
  void ShiftCameraView(int moveToBodyPoint, Callback<> missileShootMethod, float missileShootDelay,
                       float focusDuration, float returnDuration, int returnToBodyPoint);
  void ShiftCameraView(int moveToBodyPoint, float missileShootDelay, float focusDuration,
                       float returnDuration, int returnToBodyPoint);
  /// Flies the rig to a missile and back. The rig does not wait for the launch.
  void zShiftCameraViewSequence(Ref<SceneObject> missileTransform, float missileShootDelay,
                                float focusDuration, float returnDuration);

  /// Raised in every physics step.
  Action<bool> IsInCockpitViewEvent;
  int m_CurrentPointIndex = kChaseView;

  // The camera manager's when unset.
  Ref<SceneObject> cameraRig;
  Ref<SceneObject> camera_Parent;

  // From the jet's model.
  Ref<SceneObject> bodyPoint;
  Ref<SceneObject> cockpitPoint;
  bool additional = false;
  Ref<SceneObject> additionalPoint;
  /// Active only in the additional view.
  Ref<SceneObject> CmMultiMissilePoint;

  float localZOffsetWhenAccelerate = 6.5f;
  float localZOffsetWhenDecelerate = 3.5f;
  float moveSpeed = 5;

  // The shake of the additional view.
  bool isMultiMissileCameraShakeOn = false;
  float shakeDelay = 0.5f;
  float shakeDuration = 0.2f;
  Vec3 shakeStrengthVector{0.2f, 0.2f, 0};

  // The continuous shake: large and slow at cruise, small and fast under throttle.
  bool openShakeEffect = false;
  float shake_MaxMagnitude = 0.5f, shake_MinMagnitude = 0.3f;
  float shake_MinRoughness = 1.5f, shake_MaxRoughness = 10;
  float shake_FadeInTime = 0;

  float shake_Collision_Magnitude = 20, shake_Collision_Roughness = 5;
  float shake_Collision_FadeInTime = 0, shake_Collision_FadeOutTime = 1;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  /// One of the three constants, whatever the index.
  int View() const;
  void SetRestPosition(float backWhenAccelerating, float forwardWhenBraking);
  void UpdatePosition();
  void UpdateRotation();
  void ShowAdditionalView();
  void StartContinuousShake();
  Routine RunShiftCameraView(int moveToBodyPoint, Callback<> missileShootMethod, float missileShootDelay,
                             float focusDuration, float returnDuration, int returnToBodyPoint);
  void ScaleContinuousShake();

  Ref<FighterHardwareInputSystem> hardwareInputSystem;
  Ref<CameraShakeInstance> m_ShakeInstance;
  float m_Throttle = 0;
  float m_Brake = 0;
  Vec3 m_CameraParentOriginalLocalPos;
  Vec3 m_CameraParentTargetLocalPosWhenFighterAccelerate;
  Vec3 m_CameraParentTargetLocalPosWhenFighterDecelerate;
  Vec3 m_CameraParentCurrentLocalPosition;
  float bodyRotationZ = 0;
  Quat rollRot;
};

}  // namespace zelmar
