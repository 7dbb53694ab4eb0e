/*
 * Turns the pilot's controls into motion, one physics step at a time: it eases the speed, turns
 * the jet, moves it along its nose and then measures the velocity. The controls hold until they
 * are replaced, so each step goes on with the last ones given, unless free flight sets them aside.
 * A reset clears them and takes a new starting height, while the figures of the pilot's difficulty
 * are loaded only once.
 */
#include "ai/fighter/AIFighterFlightSystem.h"

#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {
constexpr float KMPH_To_MPS = 0.2777778f;
/// Without throttle or brake, the share of the braking rate at which the jet returns to cruise.
constexpr float kCoastingShare = 0.75f;
/// The sine of the dive beyond which the jet pushes its nose down rather than rolling onto its back.
constexpr float kPushOverSine = 0.25f;
}  // namespace

void AIFighterFlightSystem::ClsFlightSystemData::Describe(TypeInfo<ClsFlightSystemData>& type) {
  type.Field("FlightMinSpeed", &ClsFlightSystemData::FlightMinSpeed)
      .Field("FlightCruisingSpeed", &ClsFlightSystemData::FlightCruisingSpeed)
      .Field("FlightMaxSpeed", &ClsFlightSystemData::FlightMaxSpeed)
      .Field("PitchMaxSpeed", &ClsFlightSystemData::PitchMaxSpeed)
      .Field("YawMaxSpeed", &ClsFlightSystemData::YawMaxSpeed)
      .Field("RollMaxSpeed", &ClsFlightSystemData::RollMaxSpeed)
      .Field("AccelerationRate", &ClsFlightSystemData::AccelerationRate)
      .Field("DecelerationRate", &ClsFlightSystemData::DecelerationRate);
}

void AIFighterFlightSystem::ClsJetLevels::Describe(TypeInfo<ClsJetLevels>& type) {
  type.Field("Easy", &ClsJetLevels::Easy)
      .Field("Medium", &ClsJetLevels::Medium)
      .Field("Hard", &ClsJetLevels::Hard)
      .Field("Ultimate", &ClsJetLevels::Ultimate);
}

void AIFighterFlightSystem::WingTrailInfo::Describe(TypeInfo<WingTrailInfo>& type) {
  type.Field("wingTrailMountPoint", &WingTrailInfo::wingTrailMountPoint);
}

void AIFighterFlightSystem::TailFlame::Describe(TypeInfo<TailFlame>& type) {
  type.Field("tailFlameParticleSystem", &TailFlame::tailFlameParticleSystem)
      .Field("tailFlame_PS_MainModle", &TailFlame::tailFlame_PS_MainModle)
      .Field("TailFlameStartColor", &TailFlame::TailFlameStartColor)
      .Field("TailFlameMaterialColor", &TailFlame::TailFlameMaterialColor)
      .Field("TailFlameRenderMaterial", &TailFlame::TailFlameRenderMaterial);
}

void AIFighterFlightSystem::EngineSoundInfo::Describe(TypeInfo<EngineSoundInfo>& type) {
  type.Field("engineAudioSource", &EngineSoundInfo::engineAudioSource)
      .Field("minPitch", &EngineSoundInfo::minPitch)
      .Field("neutralPitch", &EngineSoundInfo::neutralPitch)
      .Field("maxPitch", &EngineSoundInfo::maxPitch)
      .Field("pitchFadeDamping", &EngineSoundInfo::pitchFadeDamping);
}

void AIFighterFlightSystem::Describe(TypeInfo<AIFighterFlightSystem>& type) {
  using Self = AIFighterFlightSystem;
  type.Field("flightMinSpeed", &Self::flightMinSpeed)
      .Field("flightCruisingSpeed", &Self::flightCruisingSpeed)
      .Field("flightMaxSpeed", &Self::flightMaxSpeed)
      .Field("pitchMaxSpeed", &Self::pitchMaxSpeed)
      .Field("yawMaxSpeed", &Self::yawMaxSpeed)
      .Field("rollMaxSpeed", &Self::rollMaxSpeed)
      .Field("accelerationRate", &Self::accelerationRate)
      .Field("decelerationRate", &Self::decelerationRate)
      .Field("_jetLevels", &Self::_jetLevels)
      .Field("_isVerticalMovementAllowed", &Self::_isVerticalMovementAllowed)
      .Field("_isPitchAllowed", &Self::_isPitchAllowed)
      .Field("_isRollAllowed", &Self::_isRollAllowed)
      .Field("_minDifferenceForRolling", &Self::_minDifferenceForRolling)
      .Field("WingTrailInfoArray", &Self::WingTrailInfoArray)
      .Field("wingTrail", &Self::wingTrail)
      .Field("tailFlames", &Self::tailFlames)
      .Field("tailFlameMaxSpeed", &Self::tailFlameMaxSpeed)
      .Field("tailFlameSpeedDamping", &Self::tailFlameSpeedDamping)
      .Field("engineSoundInfo", &Self::engineSoundInfo)
      .ReadOnly("Velocity", &Self::Velocity)
      .ReadOnly("IsVerticalMovementAllowed", &Self::IsVerticalMovementAllowed)
      .ReadOnly("IsPitchAllowed", &Self::IsPitchAllowed)
      .Operation("FlightSystemInterface",
                 static_cast<void (Self::*)(float, float, float, float, Vec3)>(&Self::FlightSystemInterface))
      .Operation("FlightSystemInterface", static_cast<void (Self::*)(bool)>(&Self::FlightSystemInterface))
      .Operation("GetJetLevels", &Self::GetJetLevels)
      .Operation("SetupJetLevels", &Self::SetupJetLevels)
      .Operation("WingTrailAttach", &Self::WingTrailAttach)
      .Operation("PrintVelocity", &Self::PrintVelocity)
      .Operation("WingTrailShow", &Self::WingTrailShow)
      .Operation("WingTrailHide", &Self::WingTrailHide)
      .Operation("WingTrailDetach", &Self::WingTrailDetach);
}

void AIFighterFlightSystem::FlightSystemInterface(const Fighter_Controls& controls) {
  m_Fighter_Controls = controls;
  m_FreeFlight = false;
}

void AIFighterFlightSystem::ResetSettings() {
  // The rate factors are all zero in these, so Steer cannot turn the jet until the pilot gives
  // controls of its own.
  FlightSystemInterface(Fighter_Controls());
  m_CurrentFlightSpeed = flightCruisingSpeed;
  // A recycled jet whose height is fixed thus holds the height of its new start.
  _startPosition = Owner().Position();
  m_Meter = VelocityMeter(_startPosition);
  ResetEffects();
  GetJetLevels();
}

void AIFighterFlightSystem::GetJetLevels() {
  // The pilot's start and this jet's reset both call this, and whichever is first does the work.
  // The flag is set before the checks, so a call that finds no pilot or no level is not repeated
  // either, and the jet keeps its own figures.
  if (std::exchange(_isJetLevelReset, true)) return;
  const auto pilot = Owner().GetComponent<AIFighterCenterControlSystem>();
  if (!pilot) {
    if (Is::DebugBuild()) LogError("AIFighterCenterControlSystem is not assigned in AIFighterFlightSystem.");
    return;
  }
  // Indexed by the number of the difficulty, so the order here must follow that of
  // AIDifficultyMode.
  const List<ClsFlightSystemData> levels{_jetLevels.Easy, _jetLevels.Medium, _jetLevels.Hard,
                                         _jetLevels.Ultimate};
  const int difficulty = static_cast<int>(pilot->difficultyMode);
  if (!levels.HasIndex(difficulty)) return;

  const ClsFlightSystemData& level = levels[difficulty];
  flightMinSpeed = level.FlightMinSpeed;
  flightCruisingSpeed = level.FlightCruisingSpeed;
  flightMaxSpeed = level.FlightMaxSpeed;
  pitchMaxSpeed = level.PitchMaxSpeed;
  yawMaxSpeed = level.YawMaxSpeed;
  rollMaxSpeed = level.RollMaxSpeed;
  accelerationRate = level.AccelerationRate;
  decelerationRate = level.DecelerationRate;
}

void AIFighterFlightSystem::SetupJetLevels() {
  // The values go in by position, in the order that ClsFlightSystemData declares them; as all are
  // floats, swapping two would still compile.
  const ClsFlightSystemData present{flightMinSpeed, flightCruisingSpeed, flightMaxSpeed,   pitchMaxSpeed,
                                    yawMaxSpeed,    rollMaxSpeed,        accelerationRate, decelerationRate};
  _jetLevels = {present, present, present, present};
}

void AIFighterFlightSystem::OnPhysicsStep() {
  if (m_FreeFlight) {
    FlyFreely();
  } else {
    FlyToTarget();
  }
  // Measured last, so that the velocity includes this step's move and any correction of height.
  m_Meter.Measure(Owner().Position());
}

void AIFighterFlightSystem::FlyFreely() {
  EaseSpeed(flightCruisingSpeed, accelerationRate);
  // The heading is flattened onto the horizontal: a jet with level wings in a dive of 30 degrees,
  // turning at 150 degrees a second, is level after 0.2 s.
  TurnTowards(LookRotation(ProjectOnPlane(Owner().Forward(), kUp)), pitchMaxSpeed);
  MoveForward();
}

void AIFighterFlightSystem::FlyToTarget() {
  if (m_Fighter_Controls.throttleControl > 0) {
    EaseSpeed(flightMaxSpeed, accelerationRate);
  } else if (m_Fighter_Controls.throttleControl < 0) {
    EaseSpeed(flightMinSpeed, decelerationRate);
  } else {
    // A jet below cruising speed gains at this rate too. From 1000 km/h with a cruise of 600 and a
    // rate of 1, a step of 0.02 s takes off 1.5% of the gap, or 6 km/h.
    EaseSpeed(flightCruisingSpeed, decelerationRate * kCoastingShare);
  }
  // Turning comes before moving so that the jet follows its new nose, and levelling last so that a
  // forbidden climb is undone within the step.
  Steer();
  MoveForward();
  LevelForbiddenAxes();
}

// Covers a share of the remaining gap, so the change slows as the goal nears: at a rate of 0.5 and
// steps of 0.02 s, going from 600 to 2000 gives 614, then about 628.
void AIFighterFlightSystem::EaseSpeed(float goal, float rate) {
  m_CurrentFlightSpeed = Lerp(m_CurrentFlightSpeed, goal, Time::Delta() * rate);
}

// Banks until the canopy, or the belly, faces the target, and only then pulls the nose round.
void AIFighterFlightSystem::Steer() {
  const SceneObject& jet = Owner();
  const Fighter_Controls& controls = m_Fighter_Controls;
  const Vec3 toTarget = controls.flightTargetPos - jet.Position();
  const Vec3 direction = Normalized(toTarget);
  // The part of a unit vector that lies across the nose is the sine of the angle off it, and 0.05
  // is about 3 degrees. A point dead astern gives a sine near zero too, so the jet also turns to
  // it without banking.
  if (Length(ProjectOnPlane(direction, jet.Forward())) <= _minDifferenceForRolling) {
    TurnTowards(LookRotation(toTarget), controls.finalRotationControl * yawMaxSpeed);
    return WingTrailHide();
  }

  // A point 100 ahead and 30 below gives a y of -0.29, so the belly is turned towards it; at 20
  // below, with -0.20, it is the canopy.
  const Vec3 leadingSide = direction.y < -kPushOverSine ? -jet.Up() : jet.Up();
  // Both directions lie across the nose, so this is a roll about it that leaves the heading alone.
  const Quat banked = FromToRotation(leadingSide, ProjectOnPlane(toTarget, jet.Forward())) * jet.Rotation();
  TurnTowards(banked, controls.rollRotationControl * rollMaxSpeed);
  // The rotation is read again after the roll, so once the bank is within half a degree the pull
  // follows in the same step. A bank of 90 degrees at 300 a second takes about 0.3 s. Where
  // rolling is forbidden the jet does not wait, and LevelForbiddenAxes works against the bank.
  if (_isRollAllowed && Round(Angle(jet.Rotation(), banked)) != 0) return;

  const Quat onTarget = FromToRotation(jet.Forward(), toTarget) * jet.Rotation();
  TurnTowards(onTarget, controls.pitchRotationControl * pitchMaxSpeed);
  WingTrailShow();
}

void AIFighterFlightSystem::TurnTowards(Quat rotation, float degreesPerSecond) {
  Owner().SetRotation(RotateTowards(Owner().Rotation(), rotation, degreesPerSecond * Time::Delta()));
}

void AIFighterFlightSystem::MoveForward() {
  // The multiplier changes the distance flown, and so the measured velocity, but not
  // m_CurrentFlightSpeed. With a multiplier of 1, 600 km/h is about 166.7 units a second.
  const float speed = m_CurrentFlightSpeed * KMPH_To_MPS * DB_Firebase::Instance()->Data.JetSpeedMultiplier;
  Owner().Move(Owner().Forward() * (speed * Time::Delta()));
}

void AIFighterFlightSystem::LevelForbiddenAxes() {
  if (!_isVerticalMovementAllowed) {
    const Vec3 position = Owner().Position();
    Owner().SetPosition({position.x, _startPosition.y, position.z});
  }
  if (_isRollAllowed && _isPitchAllowed) return;

  Vec3 angles = Owner().EulerAngles();
  if (!_isRollAllowed) {
    angles.z = 0;
    TurnTowards(Euler(angles), rollMaxSpeed);
  }
  if (!_isPitchAllowed) {
    // The same angles are used again, so with roll forbidden too the jet is turned towards level
    // in both; with roll allowed, its bank is kept.
    angles.x = 0;
    TurnTowards(Euler(angles), pitchMaxSpeed);
  }
}

}  // namespace zelmar
