/*
 * Keeps a distance travelled along the route and places the follow target from it on each active
 * frame. In the smooth style the target runs ahead of that progress; in the other it stands on a
 * waypoint until the fighter comes close. Progress advances after the target is placed, so the
 * lead is worked out from the progress of the frame before.
 */
#include "ai/routes/RouteProgressTracker.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {
/// Along the curve the progress catches up with the fighter by halves, so the target is not flung ahead.
constexpr float kCurveShare = 0.5f;
}  // namespace

void RouteProgressTracker::Describe(TypeInfo<RouteProgressTracker>& type) {
  using Self = RouteProgressTracker;
  type.Field("route", &Self::route)
      .Field("progressStyle", &Self::progressStyle)
      .Field("lookAheadForTargetOffset", &Self::lookAheadForTargetOffset)
      .Field("lookAheadForTargetFactor", &Self::lookAheadForTargetFactor)
      .Field("pointToPointThreshold", &Self::pointToPointThreshold)
      .Field("DrawRouteColor", &Self::DrawRouteColor)
      .Field("DrawTargetColor", &Self::DrawTargetColor)
      .Field("IsActive", &Self::IsActive)
      .Property("FollowTarget", static_cast<Ref<SceneObject> (Self::*)() const>(&Self::FollowTarget),
                static_cast<void (Self::*)(Ref<SceneObject>)>(&Self::FollowTarget))
      .Transient("progressPoint", static_cast<Route::RoutePoint (Self::*)() const>(&Self::progressPoint),
                 static_cast<void (Self::*)(Route::RoutePoint)>(&Self::progressPoint))
      .Operation("ResetVariables", &Self::ResetVariables);
}

void RouteProgressTracker::ResetVariables() {
  m_LastPosition = Owner().Position();
  m_Speed = m_ProgressDistance = 0;
  m_WaypointIndex = 0;
  IsActive = HasRoute();
  if (!IsActive) return;
  // A target from an earlier run is used again, so repeated resets do not pile up objects in the
  // scene.
  if (!m_FollowTarget) m_FollowTarget = Spawn(Name() + " Route Follow Target", route->Owner());
  if (progressStyle == ProgressStyle::PointToPoint) PlaceTargetAtWaypoint();
}

void RouteProgressTracker::OnFrame() {
  // `FollowTarget` is also unset once the route has gone, so the methods below can use the route
  // unchecked.
  if (!IsActive || !FollowTarget()) return;
  if (progressStyle == ProgressStyle::SmoothAlongRoute) {
    LeadAlongCurve();
  } else {
    LeadFromPointToPoint();
  }
  // Must come after the lead is worked out, which measures speed from the previous position.
  m_LastPosition = Owner().Position();
}

void RouteProgressTracker::LeadAlongCurve() {
  const Vec3 position = Owner().Position();
  // The frame time is also the blending share: at 0.02 seconds, a kept speed of 100 and a measured
  // 200 give 102. A paused frame is left out, as it would divide by zero.
  if (Time::Delta() > 0)
    m_Speed = Lerp(m_Speed, Distance(m_LastPosition, position) / Time::Delta(), Time::Delta());

  // With the defaults, a smoothed speed of 200 puts the target 20 + 100 = 120 units ahead.
  const float lookAhead = lookAheadForTargetOffset + lookAheadForTargetFactor * m_Speed;
  const Route::RoutePoint lead = route->GetRoutePoint(m_ProgressDistance + lookAhead);
  m_FollowTarget->SetPose(lead.position, LookRotation(lead.direction));
  AdvanceProgress(kCurveShare);
}

void RouteProgressTracker::LeadFromPointToPoint() {
  if (Distance(m_FollowTarget->Position(), Owner().Position()) < pointToPointThreshold)
    m_WaypointIndex = (m_WaypointIndex + 1) % route->waypoints.Count();
  PlaceTargetAtWaypoint();
  AdvanceProgress(1);
}

void RouteProgressTracker::AdvanceProgress(float share) {
  m_ProgressPoint = route->GetRoutePoint(m_ProgressDistance);
  const Vec3 overshoot = Owner().Position() - m_ProgressPoint.position;
  // Progress does not run backwards: a fighter behind the point leaves it where it is. The whole
  // gap counts, its sideways part included, so 10 units move it by 5 on the curve and by 10 from
  // point to point.
  if (Dot(overshoot, m_ProgressPoint.direction) > 0) m_ProgressDistance += Length(overshoot) * share;
}

void RouteProgressTracker::PlaceTargetAtWaypoint() {
  const SceneObject& waypoint = *route->waypoints[m_WaypointIndex];
  m_FollowTarget->SetPose(waypoint.Position(), waypoint.Rotation());
}

}  // namespace zelmar
