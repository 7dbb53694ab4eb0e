// How the jet turns, speeds up and moves in a physics step.

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "flight/model/FighterFlightSystem.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

constexpr float kInputDeadZone = 0.001f;
// A turn rate builds up and dies away by these multiples of its response, in a second.
constexpr float kRateBuildUp = 100;
constexpr float kRateDecay = 40;

// The shares of the turn rates that reach the jet.
constexpr float kRollShare = 0.7f;
constexpr float kLevelPitchShare = 0.13f;
constexpr float kExtraPitchShareOnEdge = 0.05f;
constexpr float kExtraPitchWhenBraking = 0.5f;
constexpr float kGravityTurnShare = 0.5f;

// Left alone, the jet works its own throttle and brake to get back to cruising speed.
constexpr float kIdleLevel = 0.01f;
constexpr float kLevelPerKmphOffCruise = 0.1f;
constexpr float kMostAutoThrottle = 0.5f;
constexpr float kMostAutoBrake = 0.1f;

constexpr float kAfterburnerThrottle = 0.3f;
constexpr float kThrustKmphPerSecond = 50;
constexpr float kBrakeShareOfSpeed = 0.04f;
constexpr float kBrakeGripInDive = 0.01f;
/// How fast the velocity swings round to the nose.
constexpr float kGrip = 5;

float FollowInput(float rate, float input, float fullRate, float response) {
  const bool steered = std::abs(input) > kInputDeadZone;
  const float step = response * Time::Delta() * (steered ? std::abs(input) * kRateBuildUp : kRateDecay);
  return FighterFlightSystem::Tend(rate, steered ? fullRate * input : 0, step);
}

}  // namespace

void FighterFlightSystem::FlightMotionUpdate() {
  const float speed = Get_Speed_KMPH();
  Steer(speed);
  Accelerate(speed);
  Owner().Move(m_Velocity * DB_Firebase::Instance()->Data.JetSpeedMultiplier * Time::Delta());
}

void FighterFlightSystem::Steer(float speed) {
  SceneObject& jet = Owner();
  const float seconds = Time::Delta();
  const float argument = rotate_Graph_Setting.speedArgumentCurve.Evaluate(speed);
  const Vec3 fullRates = rotate_Graph_Setting.speedRotCurve.GetVector3(argument);
  const Vec3 input = m_Fighter_Controls.rot;
  m_Rot_Speed.z = FollowInput(m_Rot_Speed.z, input.z, fullRates.z, rotate_Settings.addRotR.z);
  m_Rot_Speed.x = FollowInput(m_Rot_Speed.x, input.x, fullRates.x, rotate_Settings.addRotR.x);

  jet.RotateLocally(AngleAxis(m_Rot_Speed.z * seconds * kRollShare, kForward));
  AssistLockOn();
  // The roll input steers the heading too, by the step rather than by the second; there is no rudder.
  jet.Rotate(AngleAxis(-positionValue, kUp));
  jet.RotateLocally(AngleAxis(PitchStep(), kRight));

  const Vec3 sag = rotate_Graph_Setting.rotGravRCurve.GetVector3(argument) * seconds * kGravityTurnShare;
  jet.RotateLocally(AngleAxis(-sag.x * (1 - jet.Up().y), kRight));
  jet.RotateLocally(AngleAxis(-sag.y * jet.Right().y, kUp));
  m_FighterLastFramePitchDegree = (PitchStep() - sag.x * (1 - jet.Up().y)) * Constant::DEG_To_RAD;
}

float FighterFlightSystem::PitchStep() const {
  const float direction = m_Rot_Speed.x < 0 ? 1 : rotate_Settings.pitchUpToDownR;
  const float braking = 1 + kExtraPitchWhenBraking * m_Fighter_Controls.brake;
  const float share = kLevelPitchShare + kExtraPitchShareOnEdge * (1 - std::abs(Owner().Up().y));
  return m_Rot_Speed.x * Time::Delta() * direction * braking * share;
}

void FighterFlightSystem::Accelerate(float speed) {
  const float seconds = Time::Delta();
  float throttle = m_Fighter_Controls.throttle;
  float brake = m_Fighter_Controls.brake;
  if (throttle < kIdleLevel && brake < kIdleLevel) {
    const float shortfall = (speed_Settings.speedCruising - speed) * kLevelPerKmphOffCruise;
    if (shortfall > 0) throttle = std::min(shortfall, kMostAutoThrottle);
    if (shortfall < 0) brake = std::min(-shortfall, kMostAutoBrake);
  }
  UpdateAfterburner();
  if (m_OpenTailFlames) throttle *= accelerate_Settings.powerAfterBurnerR;

  const Vec3 nose = Owner().Forward();
  const float thrust = throttle * accelerate_Settings.acceleR * kThrustKmphPerSecond;
  const float drag = brake * accelerate_Settings.deceleR * kBrakeShareOfSpeed * speed *
                     std::min(nose.y + 1 + kBrakeGripInDive, 1.0f);
  Vec3 kmph = Lerp(Get_Velocity_KMPH(), nose * speed, kGrip * seconds) + nose * (thrust - drag) * seconds;

  // The limits are those of the speed before gravity has had its say.
  const float reached = Length(kmph);
  kmph.y -= Constant::GRAVITY * Constant::MPS_To_KMPH * seconds * (1 - Owner().Up().y);
  if (reached > 0) kmph *= Clamp(reached, speed_Settings.speedMin, speed_Settings.speedMax) / reached;
  m_Velocity = kmph * Constant::KMPH_To_MPS;
}

void FighterFlightSystem::UpdateAfterburner() {
  const bool open = m_Fighter_Controls.throttle > kAfterburnerThrottle;
  const float wait = accelerate_Settings.thrustMinWait;
  m_Thrust_Time = MoveTowards(m_Thrust_Time, open ? wait : 0, Time::Delta());
  m_OpenTailFlames = open && m_Thrust_Time >= wait;
}

// The step's path is taken as the chord of an arc that turns by the step's change of pitch.
void FighterFlightSystem::CaculateOverloadUpdate() {
  const SceneObject& jet = Owner();
  const Vec3 chord = ProjectOnPlane(jet.Position() - m_FighterLastFramePos, m_FighterLastFrameRightAxis);
  const Vec3 velocity = jet.ToLocalDirection(chord / Time::Delta());
  m_FighterLastFramePos = jet.Position();
  m_FighterLastFrameRightAxis = jet.Right();

  const float length = Length(chord);
  const float curvature = length > 0 ? 2 * std::sin(std::abs(m_FighterLastFramePitchDegree) / 2) / length : 0;
  const float centripetal = velocity.z * velocity.z * curvature;
  m_Show_LowG_Vortex = velocity.y < 0 && centripetal > show_LowG_Vortex_Min_CA;
  m_Show_HighG_Vortex = velocity.y < 0 && centripetal > show_HighG_Vortex_Min_CA;
}

}  // namespace zelmar
