/*
 * Holds a jet's flight state and drives it on two clocks. `FlightSystemInterface` stores the
 * pilot's inputs as throttle and brake levels and turn demands. The physics step moves the jet,
 * then runs manoeuvres and levelling; the frame step turns the levels and flags into flames,
 * vortices, speed lines and engine sound, and then raises the throttle event. `m_Velocity` is the
 * shared figure behind the reported speed and thrust, and `OnStart` has to seed it and the effects
 * before either clock runs. The `Describe` functions register members by name for reflection.
 */
#include "flight/model/FighterFlightSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "flight/animation/FighterAnimationSystem.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/input/FighterMobileInputSystem.h"
#include "flight/input/VirtualJoyStick.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "flight/jet/SafeEvent.h"
#include "flight/model/EffectFigures.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "missions/cameras/CameraManager.h"
#include "weapons/gun/FighterMachineGunSystem.h"
#include "weapons/hud/FighterHUDSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"

namespace zelmar {

void FighterFlightSystem::Fighter_Controls::Describe(TypeInfo<Fighter_Controls>& type) {
  type.Field("throttle", &Fighter_Controls::throttle)
      .Field("brake", &Fighter_Controls::brake)
      .Field("rot", &Fighter_Controls::rot);
}

// `UpdateFlames` writes to the particle system without a check, so an entry of `tailFlameArray`
// needs one.
void FighterFlightSystem::TailFlame::Describe(TypeInfo<TailFlame>& type) {
  type.Field("tailFlameParticleSystem", &TailFlame::tailFlameParticleSystem);
}

// `StartEffects` overwrites `rateOverTime` with the rate found on the particle system, so a value
// set through this field before the start is lost.
void FighterFlightSystem::Vortex::Describe(TypeInfo<Vortex>& type) {
  type.Field("vortexParticleSystem", &Vortex::vortexParticleSystem)
      .Field("rateOverTime", &Vortex::rateOverTime);
}

void FighterFlightSystem::HighSpeedEffectInfo::Describe(TypeInfo<HighSpeedEffectInfo>& type) {
  type.Field("highSpeedEffect", &HighSpeedEffectInfo::highSpeedEffect)
      .Field("minRate", &HighSpeedEffectInfo::minRate)
      .Field("maxRate", &HighSpeedEffectInfo::maxRate)
      .Field("CurrentRate", &HighSpeedEffectInfo::CurrentRate)
      .Field("minColorAlpha", &HighSpeedEffectInfo::minColorAlpha)
      .Field("maxColorAlpha", &HighSpeedEffectInfo::maxColorAlpha)
      .Field("CurrentAlpha", &HighSpeedEffectInfo::CurrentAlpha)
      .Field("fadeSpeedDamping", &HighSpeedEffectInfo::fadeSpeedDamping);
}

void FighterFlightSystem::EngineSoundInfo::Describe(TypeInfo<EngineSoundInfo>& type) {
  type.Field("minPitch", &EngineSoundInfo::minPitch)
      .Field("neutralPitch", &EngineSoundInfo::neutralPitch)
      .Field("maxPitch", &EngineSoundInfo::maxPitch)
      .Field("pitchFadeDamping", &EngineSoundInfo::pitchFadeDamping)
      .Field("CurrentPitch", &EngineSoundInfo::CurrentPitch)
      .Field("engineAudioSource", &EngineSoundInfo::engineAudioSource);
}

void FighterFlightSystem::CollisionSoundInfo::Describe(TypeInfo<CollisionSoundInfo>& type) {
  type.Field("collisionAudioSource", &CollisionSoundInfo::collisionAudioSource);
}

// What differs from jet to jet is overwritten from the jet's configuration when `FighterSwitcher` builds it.
void FighterFlightSystem::Describe(TypeInfo<FighterFlightSystem>& type) {
  using Self = FighterFlightSystem;
  type.Field("speed_Settings", &Self::speed_Settings)
      .Field("accelerate_Settings", &Self::accelerate_Settings)
      .Field("rotate_Settings", &Self::rotate_Settings)
      .Field("m_ThrottleSpeed", &Self::m_ThrottleSpeed)
      .Field("joystick", &Self::joystick)
      .Field("Evasive", &Self::Evasive)
      .Field("camera", &Self::camera)
      .Field("targetInfo", &Self::targetInfo)
      .Field("Fighter", &Self::Fighter)
      .Field("OuterCircle", &Self::OuterCircle)
      .Field("InnerCircle", &Self::InnerCircle)
      .Field("pivotss", &Self::pivotss)
      .Field("_vcMainCamera", &Self::_vcMainCamera)
      .Field("slerpValue", &Self::slerpValue)
      .Field("hardwareInputSystem", &Self::hardwareInputSystem)
      .Field("FighterCameraSystem", &Self::FighterCameraSystem)
      .Field("zoomValue", &Self::zoomValue)
      .Field("timeMulitplyer", &Self::timeMulitplyer)
      .Field("clampOffset", &Self::clampOffset)
      .Field("Speed", &Self::Speed)
      .Field("_isAvoidGroundCollision", &Self::_isAvoidGroundCollision)
      .Field("_groundLayer", &Self::_groundLayer)
      .Field("_hoverHeight", &Self::_hoverHeight)
      .Field("_hoverForce", &Self::_hoverForce)
      .Field("_hoverDamp", &Self::_hoverDamp)
      .Field("_isCheckDownHit", &Self::_isCheckDownHit)
      .Field("_downCheckDistance", &Self::_downCheckDistance)
      .Field("_downHitLevelingSpeed", &Self::_downHitLevelingSpeed)
      .Field("_isJetDownHitManeuverAllowed", &Self::_isJetDownHitManeuverAllowed)
      .Field("_downHitRotationSpeed", &Self::_downHitRotationSpeed)
      .Field("_isCheckFrontHit", &Self::_isCheckFrontHit)
      .Field("_frontCheckDistance", &Self::_frontCheckDistance)
      .Field("_frontHitLevelingSpeed", &Self::_frontHitLevelingSpeed)
      .Field("_isJetFrontHitManeuverAllowed", &Self::_isJetFrontHitManeuverAllowed)
      .Field("_frontHitRotationSpeed", &Self::_frontHitRotationSpeed)
      .Field("_isRestrictUpperLimit", &Self::_isRestrictUpperLimit)
      .Field("_flightUpperLimit", &Self::_flightUpperLimit)
      .Field("_upperLimitLevelingSpeed", &Self::_upperLimitLevelingSpeed)
      .Field("_isJetUpperLimitManeuverAllowed", &Self::_isJetUpperLimitManeuverAllowed)
      .Field("_upperLevelRotationSpeed", &Self::_upperLevelRotationSpeed)
      .Field("rotationDeterminer", &Self::rotationDeterminer)
      .Field("_distanceFromTarget", &Self::_distanceFromTarget)
      .Field("InputSystem", &Self::InputSystem)
      .Field("FighterAnimationSystem", &Self::FighterAnimationSystem)
      .Field("fighterCenterControlSystem", &Self::fighterCenterControlSystem)
      .Field("HardwareSystem", &Self::HardwareSystem)
      .Field("FighterCenterControlSystem", &Self::FighterCenterControlSystem)
      .Field("FighterMachineGunSystem", &Self::FighterMachineGunSystem)
      .Field("mainCamera", &Self::mainCamera)
      .Field("startingTransform", &Self::startingTransform)
      .Field("_jetCurrentYPosition", &Self::_jetCurrentYPosition)
      .Field("_groundCheckRayLength", &Self::_groundCheckRayLength)
      .Field("value", &Self::value)
      .Field("turnSpeed", &Self::turnSpeed)
      .Field("maxZRot", &Self::maxZRot)
      .Field("minZRot", &Self::minZRot)
      .Field("tween1", &Self::tween1)
      .Field("tween2", &Self::tween2)
      .ReadOnly("m_Transform", &Self::OwnTransform)
      // The state of the motion, the manoeuvres, the ground probes and the effects, for checks and tools.
      .Field("m_Fighter_Controls", &Self::m_Fighter_Controls)
      .Field("m_Velocity", &Self::m_Velocity)
      .Field("m_Rot_Speed", &Self::m_Rot_Speed)
      .Field("m_Thrust_Time", &Self::m_Thrust_Time)
      .Field("m_OpenTailFlames", &Self::m_OpenTailFlames)
      .Field("positionValue", &Self::positionValue)
      .Field("m_FighterLastFramePos", &Self::m_FighterLastFramePos)
      .Field("m_FighterLastFrameRightAxis", &Self::m_FighterLastFrameRightAxis)
      .Field("m_FighterLastFramePitchDegree", &Self::m_FighterLastFramePitchDegree)
      .Field("fighterHUDSystem", &Self::fighterHUDSystem)
      .Field("figterAnimator", &Self::figterAnimator)
      .Field("tweener", &Self::tweener)
      .Field("lookNow", &Self::lookNow)
      .Field("_isUpperLimitReached", &Self::_isUpperLimitReached)
      .Field("_isGroundNearDown", &Self::_isGroundNearDown)
      .Field("_isGroundNearFront", &Self::_isGroundNearFront)
      .Field("_jetTargetYPosition", &Self::_jetTargetYPosition)
      .Field("_jetTargetFrontYPosition", &Self::_jetTargetFrontYPosition)
      .Field("_hitPointNormal", &Self::_hitPointNormal)
      .Field("m_TailFlameCurrentSpeed", &Self::m_TailFlameCurrentSpeed)
      .Field("m_TailMaterialCurrentAlphaValue", &Self::m_TailMaterialCurrentAlphaValue)
      .Field("m_Show_LowG_Vortex", &Self::m_Show_LowG_Vortex)
      .Field("m_LowG_VortexCurrentSpeed", &Self::m_LowG_VortexCurrentSpeed)
      .Field("m_LowG_VortexCurrentAlpha", &Self::m_LowG_VortexCurrentAlpha)
      .Field("m_Show_HighG_Vortex", &Self::m_Show_HighG_Vortex)
      .Field("m_HighG_VortexCurrentAlpha", &Self::m_HighG_VortexCurrentAlpha);
  // A figure that the jet's build has to copy belongs in this shared list, not in the chains
  // around it.
  DescribeEffectFigures(type);
  // `Velocity` is in metres a second but `speed` is in km/h. The four read-only entries come from
  // getters, so there is no member of that name to set.
  type.Field("highSpeedEffectInfo", &Self::highSpeedEffectInfo)
      .Field("engineSoundInfo", &Self::engineSoundInfo)
      .Field("collisionSoundInfo", &Self::collisionSoundInfo)
      .ReadOnly("Velocity", &Self::Velocity)
      .ReadOnly("speed", &Self::Get_Speed_KMPH)
      .ReadOnly("pitch", &Self::GetRotationX)
      .ReadOnly("afterburner", &Self::Get_AB)
      .Operation("Get_Velocity_KMPH", &Self::Get_Velocity_KMPH)
      .Operation("Get_Speed_KMPH", &Self::Get_Speed_KMPH)
      .Operation("Get_Thrust", &Self::Get_Thrust)
      .Operation("Get_AB", &Self::Get_AB)
      .Operation("PerformEVS", &Self::PerformEVS)
      .Operation("FlareAction", &Self::FlareAction)
      .Operation("FlareActionWithoutRotating", &Self::FlareActionWithoutRotating)
      .Operation("flareAnimFalse", &Self::flareAnimFalse)
      .Operation("GetRotationX", &Self::GetRotationX)
      .Operation("CheckGroundDistance", &Self::CheckGroundDistance)
      .Operation("PlayCollisionSound", &Self::PlayCollisionSound)
      .Operation("HoverOverGroundRB", &Self::HoverOverGroundRB)
      .Operation("ResetVerticalRotation", &Self::ResetVerticalRotation)
      .Operation("CameraZoomIn", &Self::CameraZoomIn)
      .Operation("ResetFnc", &Self::ResetFnc)
      .Operation("Tend", &Self::Tend)
      .Operation("_isDownHitCheckAllowed", &Self::_isDownHitCheckAllowed)
      .Operation("_isDownHitRotationAllowed", &Self::_isDownHitRotationAllowed)
      .Operation("_isFrontHitCheckAllowed", &Self::_isFrontHitCheckAllowed)
      .Operation("_isFrontHitRotationAllowed", &Self::_isFrontHitRotationAllowed);
}

// Stores the inputs for later physics steps and doesn't move the jet itself. The sign of the speed
// input picks which level rises to 1 while the other falls to 0; its size sets how fast, not how
// far. With `m_ThrottleSpeed` at 0.5 and an input of 0.5 the step is 0.25, so full throttle takes
// four calls from 0; with the default of 2, the same input gets there in one.
void FighterFlightSystem::FlightSystemInterface(float speedControlInput, float yawInput, float pitchInput,
                                                float rollInput) {
  Fighter_Controls& controls = m_Fighter_Controls;
  controls.rot = {pitchInput, yawInput, rollInput};
  // Roll input also turns the heading. The clamp keeps that to one degree a step, while `rot`
  // holds the input unclamped.
  positionValue = Clamp(rollInput, -1, 1);

  // With no input the step is the whole `m_ThrottleSpeed`. Scaled by 0 it would be 0, and the last
  // throttle or brake level would stay on.
  const float step = m_ThrottleSpeed * (speedControlInput == 0 ? 1 : std::abs(speedControlInput));
  controls.throttle = Tend(controls.throttle, speedControlInput > 0 ? 1 : 0, step);
  controls.brake = Tend(controls.brake, speedControlInput < 0 ? 1 : 0, step);
}

void FighterFlightSystem::ResetFnc() { ExtensionMethods::DebugLog(*this, "ResetFnc()", Colors::Grey); }

// The step is per call, not per second, and stops at the target: from 0.9 towards 1 by 0.5 gives
// 1, not 1.4.
float FighterFlightSystem::Tend(float value, float target, float speed) {
  return MoveTowards(value, target, speed);
}

// Averages two shares: how far the wait for the afterburner has run, and how far the speed has
// come from the lowest to cruising. Halfway to cruising with no thrust time this gives (0 + 0.5) /
// 2 = 0.25; at cruising speed with half the wait done, (0.5 + 1) / 2 = 0.75.
float FighterFlightSystem::Get_Thrust() const {
  const float wait = accelerate_Settings.thrustMinWait;
  // A wait of 0 can't be divided by, so the flame flag counts as 0 or 1 instead.
  const float afterburner = wait > 0 ? m_Thrust_Time / wait : m_OpenTailFlames;
  return (afterburner +
          InverseLerp(speed_Settings.speedMin, speed_Settings.speedCruising, Get_Speed_KMPH())) /
         2;
}

// Without a wait the comparison would hold even at zero thrust time, so the flag decides, just as
// in `Get_Thrust`.
bool FighterFlightSystem::Get_AB() const {
  const float wait = accelerate_Settings.thrustMinWait;
  return wait > 0 ? m_Thrust_Time >= wait : m_OpenTailFlames;
}

void FighterFlightSystem::OnCreate() {
  m_Transform = &Owner();
  fighterHUDSystem = Owner().GetComponent<FighterHUDSystem>();
}

void FighterFlightSystem::OnStart() {
  // The camera manager fills in only what is unset, so references given beforehand win. Without a
  // manager the speed lines may stay unset, and `UpdateSpeedLines` then does nothing.
  if (const Ref<CameraManager> cameras = CameraManager::Instance) {
    if (!pivotss) pivotss = cameras->Pivot();
    if (!highSpeedEffectInfo.highSpeedEffect)
      highSpeedEffectInfo.highSpeedEffect = cameras->HighSpeedEffect();
  }
  // Unlike the camera parts, these are looked up regardless and replace whatever was set through
  // `Describe`.
  figterAnimator = Owner().GetComponentInChildren<Animator>();
  // The class needs its namespace here, since the member of the same name hides it inside this
  // class.
  FighterAnimationSystem = Owner().GetComponentInChildren<zelmar::FighterAnimationSystem>();
  InputSystem = Owner().GetComponent<FighterMobileInputSystem>();
  fighterCenterControlSystem = Owner().GetComponent<zelmar::FighterCenterControlSystem>();

  // Throttle and brake levels from inputs that came before the start are dropped.
  m_Fighter_Controls = {};
  // The jet starts out already flying at cruising speed along its nose. The setting is in km/h, so
  // 900 becomes 250 metres a second.
  m_Velocity = Owner().Forward() * speed_Settings.speedCruising * Constant::KMPH_To_MPS;
  m_FighterLastFramePos = Owner().Position();
  m_FighterLastFrameRightAxis = Owner().Right();
  StartEffects();
}

// The motion comes first and levelling last, so nothing later in the same step overrides what
// `LevelJet` sets.
void FighterFlightSystem::OnPhysicsStep() {
  FlightMotionUpdate();
  CaculateOverloadUpdate();
  Manoeuvre();
  LevelJet();
}

// The four updates work on separate figures, so their order among themselves is free. The event
// follows them, so listeners run once this frame's effects are set.
void FighterFlightSystem::OnFrame() {
  UpdateFlames();
  UpdateVortices();
  UpdateSpeedLines();
  UpdateEngineSound();
  SafeEvent::Invoke(&Throttle_Brake_Event, m_Fighter_Controls.throttle, m_Fighter_Controls.brake);
}

// Disabling can fall in the middle of a roll. The evasion requests and `evadingCam` are static, so
// they outlive this component and don't go away with it.
void FighterFlightSystem::OnDisable() { AbandonManoeuvres(); }

// What was hit and how hard make no difference, as the contact is unused. Listeners are told
// before the sound starts.
void FighterFlightSystem::OnContactEnter(const Contact&) {
  SafeEvent::Invoke(&Collision_Event);
  PlayCollisionSound();
}

}  // namespace zelmar
