#pragma once

#include "engine/core/Action.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/RunWide.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Casts.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "flight/model/FlightSettings.h"

namespace zelmar {

class Animator;
class AudioSource;
class Button;
class Camera;
class FighterCameraSystem;
class FighterHUDSystem;
class FighterAnimationSystem;
class FighterCenterControlSystem;
class FighterHardwareInputSystem;
class FighterMachineGunSystem;
class FighterMobileInputSystem;
class FighterMissileSystem;
class ParticleSystem;
class RigidBody;
class Tween;
class VirtualCamera;
class VirtualJoyStick;

/// The player's flight model. It is an arcade model that writes the jet's pose in every physics step; no
/// force acts on the body. Each group of members below has a source file of its own.
class FighterFlightSystem : public Component, public ContactListener {
 public:
  struct Constant {
    static constexpr float MPS_To_KMPH = 3.6f;
    static constexpr float KMPH_To_MPS = 1 / MPS_To_KMPH;
    static constexpr float GRAVITY = 9.81f;
    static constexpr float DEG_To_RAD = 0.017453292f;
  };

  struct TailFlame {
    static void Describe(TypeInfo<TailFlame>& type);

    Ref<ParticleSystem> tailFlameParticleSystem;
  };

  struct Vortex {
    static void Describe(TypeInfo<Vortex>& type);

    Ref<ParticleSystem> vortexParticleSystem;
    /// The emission rate while the vortex shows.
    float rateOverTime = 0;
  };

  /// The speed lines, which go from their least to their most with the afterburner.
  struct HighSpeedEffectInfo {
    static void Describe(TypeInfo<HighSpeedEffectInfo>& type);

    /// The camera manager's when unset.
    Ref<ParticleSystem> highSpeedEffect;
    float minRate = 0, maxRate = 15;
    float minColorAlpha = 0, maxColorAlpha = 0.2f;
    float fadeSpeedDamping = 1;
    float CurrentRate = 0, CurrentAlpha = 0;
  };

  struct EngineSoundInfo {
    static void Describe(TypeInfo<EngineSoundInfo>& type);

    Ref<AudioSource> engineAudioSource;
    /// While braking, cruising and throttling.
    float minPitch = 1, neutralPitch = 1.2f, maxPitch = 1.5f;
    float pitchFadeDamping = 0.6f;
    float CurrentPitch = 0;
  };

  struct CollisionSoundInfo {
    static void Describe(TypeInfo<CollisionSoundInfo>& type);

    Ref<AudioSource> collisionAudioSource;
  };

  static void Describe(TypeInfo<FighterFlightSystem>& type);

  /// Once a frame. A positive speed input throttles, a negative one brakes; positive pitch is nose down and
  /// positive roll is to the left.
  void FlightSystemInterface(float speedControlInput, float yawInput, float pitchInput, float rollInput);
  void ResetFnc();
  /// Moves `value` towards `target` by `speed` at most.
  static float Tend(float value, float target, float speed);

  /// In metres a second. The jet covers only `JetSpeedMultiplier` of this, and of the figures in km/h.
  Vec3 Velocity() const { return m_Velocity; }
  Vec3 Get_Velocity_KMPH() const { return m_Velocity * Constant::MPS_To_KMPH; }
  float Get_Speed_KMPH() const { return Length(m_Velocity) * Constant::MPS_To_KMPH; }
  /// From 0 at the lowest speed, through a half at cruise, to 1 with the afterburner.
  float Get_Thrust() const;
  /// Whether the afterburner is lit.
  bool Get_AB() const;

  /// Raised in every frame with the throttle and brake levels.
  Action<float, float> Throttle_Brake_Event;
  Action<> Collision_Event;

  // Motion
  Speed_Settings speed_Settings;
  Accelerate_Settings accelerate_Settings;
  RotateSettings rotate_Settings;
  /// How far the throttle and brake levels move in a frame.
  float m_ThrottleSpeed = 2;

  // Manoeuvres
  /// Asks for a roll that turns a quarter circle towards the lower wing.
  void PerformEVS();
  /// Asks for a roll on the spot, and swings the camera.
  void FlareAction();
  void FlareActionWithoutRotating();
  void flareAnimFalse();
  void ResetVerticalRotation();
  /// The pitch from -180 to 180 degrees; positive is nose down.
  float GetRotationX() const;

  /// Requests, which last until the next physics step.
  static inline RunWide<bool> rightEvading, leftEvading, flareaction;
  /// Set for the whole of a roll.
  static inline RunWide<bool> evadingCam;
  /// The bank, in degrees, at the last evasive request.
  float rotationDeterminer = 0;
  Ref<VirtualJoyStick> joystick;
  /// Out of use during an evasive roll.
  Ref<Button> Evasive;
  Ref<Animator> camera;

  // Lock-on assist
  /// Pushes the chase point forward while the gun fires, and nudges the jet towards a locked target.
  void CameraZoomIn();

  Ref<FighterMissileSystem> targetInfo;
  Ref<RigidBody> Fighter;
  Ref<SceneObject> OuterCircle, InnerCircle;
  /// Turned to the target; the camera manager's when unset.
  Ref<SceneObject> pivotss;
  Ref<VirtualCamera> _vcMainCamera;
  /// The share of the turn towards the target that is made in each physics step.
  float slerpValue = 0;
  /// The assist is on.
  bool lookNow = false;
  /// From the jet to the target that the assist last looked at.
  float _distanceFromTarget = 0;
  // For `CameraZoomIn`.
  Ref<FighterHardwareInputSystem> hardwareInputSystem;
  Ref<zelmar::FighterCameraSystem> FighterCameraSystem;
  float zoomValue = 0, timeMulitplyer = 0, clampOffset = 0, Speed = 1;

  // Ground and ceiling. The speeds are the shares of the way that are covered in a second.
  /// Holds the height by accelerating the body instead.
  void HoverOverGroundRB();
  /// Whether the probes below and ahead, and the turns that follow the ground they find, are on.
  bool _isDownHitCheckAllowed() const;
  bool _isDownHitRotationAllowed() const;
  bool _isFrontHitCheckAllowed() const;
  bool _isFrontHitRotationAllowed() const;

  /// Off, it lifts the ceiling too.
  bool _isAvoidGroundCollision = true;
  LayerMask _groundLayer = LayerMask::Only(12);
  float _hoverHeight = 300;
  float _hoverForce = 100;
  float _hoverDamp = 5;
  bool _isCheckDownHit = true;
  /// The length of the ray that a debug build draws below the jet; never shorter than the hover height
  /// and a tenth.
  float _downCheckDistance = 500;
  float _downHitLevelingSpeed = 5;
  bool _isJetDownHitManeuverAllowed = true;
  float _downHitRotationSpeed = 2;
  bool _isCheckFrontHit = true;
  float _frontCheckDistance = 500;
  float _frontHitLevelingSpeed = 5;
  bool _isJetFrontHitManeuverAllowed = false;
  float _frontHitRotationSpeed = 2;
  bool _isRestrictUpperLimit = true;
  float _flightUpperLimit = 5000;
  float _upperLimitLevelingSpeed = 50;
  bool _isJetUpperLimitManeuverAllowed = false;
  float _upperLevelRotationSpeed = 2;
  /// Does nothing: the probes of each physics step do the work.
  void CheckGroundDistance() {}

  // The jet's other systems, as the model finds them when it starts. Only the animation is read.
  Ref<FighterMobileInputSystem> InputSystem;
  Ref<zelmar::FighterAnimationSystem> FighterAnimationSystem;
  Ref<zelmar::FighterCenterControlSystem> fighterCenterControlSystem;

  // Kept for the scenes of earlier versions of the model; the game reads none of them.
  Ref<FighterHardwareInputSystem> HardwareSystem;
  Ref<zelmar::FighterCenterControlSystem> FighterCenterControlSystem;
  Ref<zelmar::FighterMachineGunSystem> FighterMachineGunSystem;
  Ref<Camera> mainCamera;
  Ref<SceneObject> startingTransform;
  float _jetCurrentYPosition = 0;
  float _groundCheckRayLength = 1000;
  CastHit _groundHit;
  float value = 0;
  float turnSpeed = 0;
  float maxZRot = 0, minZRot = 0;
  Ref<Tween> tween1, tween2;

  // Effects and sounds. A vortex shows above its centripetal acceleration ("CA").
  void PlayCollisionSound();

  List<TailFlame> tailFlameArray;
  float tailFlameMaxSpeed = 35;
  float tailFlameSpeedDamping = 1;
  List<Vortex> lowG_Vortexes;
  float lowG_VortexMaxSpeed = 20;
  float lowG_VortexSpeedDamping = 20;
  float lowG_VortexMaxAlpha = 1;
  float lowG_VortexAlphaDamping = 1;
  float show_LowG_Vortex_Min_CA = 50;
  List<Vortex> highG_Vortexes;
  float highG_VortexMaxAlpha = 1;
  float highG_VortexAlphaDamping = 1;
  float show_HighG_Vortex_Min_CA = 50;
  HighSpeedEffectInfo highSpeedEffectInfo;
  EngineSoundInfo engineSoundInfo;
  CollisionSoundInfo collisionSoundInfo;

 private:
  struct Fighter_Controls {
    static void Describe(TypeInfo<Fighter_Controls>& type);

    float throttle = 0;
    float brake = 0;
    /// The pitch, yaw and roll inputs.
    Vec3 rot;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnContactEnter(const Contact& contact) override;

  // Motion
  void FlightMotionUpdate();
  void Steer(float speed);
  float PitchStep() const;
  void Accelerate(float speed);
  void UpdateAfterburner();
  void CaculateOverloadUpdate();

  Fighter_Controls m_Fighter_Controls;
  RotGraph_Setting rotate_Graph_Setting;
  Vec3 m_Velocity;
  /// The pitch (x) and roll (z) rates.
  Vec3 m_Rot_Speed;
  /// Degrees that the heading turns to the left in each step.
  float positionValue = 0;
  float m_Thrust_Time = 0;
  bool m_OpenTailFlames = false;
  Vec3 m_FighterLastFramePos;
  Vec3 m_FighterLastFrameRightAxis;
  float m_FighterLastFramePitchDegree = 0;

  // Manoeuvres
  void Manoeuvre();
  void KeepAttitude();
  Routine PerformEvasiveManeuver();
  Routine PerformLeftEvasiveManeuver();
  Routine Evade(float side);
  Routine PerformflareAction();
  Tween& Roll(Vec3 turn, float seconds);
  void AbandonManoeuvres();

  Ref<SceneObject> OwnTransform() const { return m_Transform; }

  /// The jet's own pose.
  Ref<SceneObject> m_Transform;
  Ref<FighterHUDSystem> fighterHUDSystem;
  Ref<Animator> figterAnimator;
  Ref<Tween> tweener;

  // Lock-on assist
  void AssistLockOn();
  void FollowTarget(SceneObject& target);
  void RelaxView();
  void AnimateView(Tween& pivotTurn, float fieldOfView, float zoomSeconds);
  Routine LookAt(Vec3 target);

  Ref<Tween> m_PivotTween, m_ZoomTween;
  RoutineHandle LookRoutine;

  // Ground and ceiling
  void LevelJet();
  void ProbeBelow();
  void ProbeAhead();
  void ApproachHeight(float height, float rate);
  void AlignWith(Vec3 normal, float rate);
  bool _isJetNoseDown() const { return GetRotationX() > 0 || m_Fighter_Controls.rot.x > 0; }
  bool _isJetNoseUp() const { return GetRotationX() < 0 || m_Fighter_Controls.rot.x < 0; }

  bool _isUpperLimitReached = false;
  bool _isGroundNearDown = false;
  bool _isGroundNearFront = false;
  float _jetTargetYPosition = 0;
  float _jetTargetFrontYPosition = 0;
  Vec3 _hitPointNormal;

  // Effects and sounds
  void StartEffects();
  void UpdateFlames();
  void UpdateVortices();
  void UpdateSpeedLines();
  void UpdateEngineSound();

  float m_TailFlameCurrentSpeed = 0;
  float m_TailMaterialCurrentAlphaValue = 0;
  bool m_Show_LowG_Vortex = false;
  bool m_Show_HighG_Vortex = false;
  float m_LowG_VortexCurrentSpeed = 0;
  float m_LowG_VortexCurrentAlpha = 0;
  float m_HighG_VortexCurrentAlpha = 0;
};

}  // namespace zelmar
