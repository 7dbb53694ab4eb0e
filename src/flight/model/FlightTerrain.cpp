// Keeps the jet above the ground and below the ceiling.

#include "engine/core/Time.h"
#include "engine/effects/DebugLines.h"
#include "engine/physics/Casts.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"

namespace zelmar {
namespace {

/// A squared length below which the nose points too squarely at the ground to have a way along it.
constexpr float kLeastHeading = 0.001f;
/// The ray drawn below reaches a little past the hover height, so that the ground it finds shows.
constexpr float kDownRayReach = 1.1f;
constexpr Color kProbeColor = Color::FromHex(0xFF0000);

}  // namespace

void FighterFlightSystem::LevelJet() {
  // Height alone is not enough: a jet above the limit whose nose is not up is left to come down by
  // itself.
  if (_isRestrictUpperLimit)
    _isUpperLimitReached = Owner().Position().y > _flightUpperLimit && _isJetNoseUp();
  // Skips the pull back from the ceiling as well, though _isUpperLimitReached may have been
  // updated by now.
  if (!_isAvoidGroundCollision) return;

  // The probes come first, since they set the flags, heights and normal that the blocks below
  // read.
  if (_isCheckDownHit) ProbeBelow();
  if (_isCheckFrontHit) ProbeAhead();

  if (_isCheckDownHit && _isGroundNearDown) {
    ApproachHeight(_jetTargetYPosition, _downHitLevelingSpeed);
    if (_isJetDownHitManeuverAllowed) AlignWith(_hitPointNormal, _downHitRotationSpeed);
  }
  if (_isCheckFrontHit && _isGroundNearFront) {
    ApproachHeight(_jetTargetFrontYPosition, _frontHitLevelingSpeed);
    if (_isJetFrontHitManeuverAllowed) AlignWith(_hitPointNormal, _frontHitRotationSpeed);
  }
  if (_isUpperLimitReached) {
    ApproachHeight(_flightUpperLimit, _upperLimitLevelingSpeed);
    if (_isJetUpperLimitManeuverAllowed) AlignWith(kUp, _upperLevelRotationSpeed);
  }
}

void FighterFlightSystem::ProbeBelow() {
  // In this method the distance sets just the length of the drawn line; the cast uses _hoverHeight
  // itself. A hover height of 100 makes the line at least 110 long.
  _downCheckDistance = std::max(_downCheckDistance, _hoverHeight * kDownRayReach);
  if (Is::DebugBuild())
    DebugLines::Add(Owner().Position(), Owner().Position() - kUp * _downCheckDistance, kProbeColor);
  const std::optional<CastHit> hit = RayCast({Owner().Position(), -kUp}, _hoverHeight, _groundLayer);
  _isGroundNearDown = hit.has_value();
  Temp::IsPlayerNearGround = _isGroundNearDown;
  if (!hit) return;
  _hitPointNormal = hit->normal;
  _jetTargetYPosition = hit->point.y + _hoverHeight;
}

void FighterFlightSystem::ProbeAhead() {
  std::optional<CastHit> hit;
  // With the nose down no ray is cast, which counts as a miss and ends a climb that was under way.
  if (!_isJetNoseDown()) {
    if (Is::DebugBuild())
      DebugLines::Add(Owner().Position(), Owner().Position() + Owner().Forward() * _frontCheckDistance,
                      kProbeColor);
    hit = RayCast({Owner().Position(), Owner().Forward()}, _frontCheckDistance, _groundLayer);
  }
  if (!hit) {
    _isGroundNearFront = false;
    return;
  }
  // Shared with ProbeBelow, which runs earlier in LevelJet, so when both rays hit, the slope ahead
  // is the one that AlignWith gets.
  _hitPointNormal = hit->normal;
  // Ground that is further off neither starts a climb nor ends one.
  if (hit->distance >= _hoverHeight) return;
  _isGroundNearFront = true;
  _jetTargetFrontYPosition = hit->point.y + _hoverHeight;
}

void FighterFlightSystem::ApproachHeight(float height, float rate) {
  Vec3 position = Owner().Position();
  // Closes a share of the gap in each call: with a rate of 2 and a step of 0.02 seconds it is 4
  // percent, so the height is neared without a jump.
  position.y = Lerp(position.y, height, Time::Delta() * rate);
  Owner().SetPosition(position);
}

void FighterFlightSystem::AlignWith(Vec3 normal, float rate) {
  // Taking out the part along the normal keeps the heading but lays it along the surface; with kUp
  // as the normal, that levels the nose and the wings.
  const Vec3 heading = Normalized(ProjectOnPlane(Owner().Forward(), normal));
  if (SquaredLength(heading) <= kLeastHeading) return;
  Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(heading, normal), Time::Delta() * rate));
}

bool FighterFlightSystem::_isDownHitCheckAllowed() const {
  return _isAvoidGroundCollision && _isCheckDownHit;
}

bool FighterFlightSystem::_isDownHitRotationAllowed() const {
  return _isDownHitCheckAllowed() && _isJetDownHitManeuverAllowed;
}

bool FighterFlightSystem::_isFrontHitCheckAllowed() const {
  return _isAvoidGroundCollision && _isCheckFrontHit;
}

bool FighterFlightSystem::_isFrontHitRotationAllowed() const {
  return _isFrontHitCheckAllowed() && _isJetFrontHitManeuverAllowed;
}

void FighterFlightSystem::HoverOverGroundRB() {
  const std::optional<CastHit> hit = RayCast({Owner().Position(), -kUp}, 2 * _hoverHeight, _groundLayer);
  if (!hit || hit->distance >= _hoverHeight) return;
  const Vec3 velocity = Fighter->Velocity();
  // The push grows as the ground nears: at a distance of 20 with a hover height of 50 it is 0.6 of
  // _hoverForce. With a positive _hoverDamp, sinking adds to it and climbing takes from it, which
  // damps the bobbing.
  const float lift = (1 - hit->distance / _hoverHeight) * _hoverForce - velocity.y * _hoverDamp;
  Fighter->SetVelocity(velocity + kUp * lift * Time::PhysicsStep());
}

}  // namespace zelmar
