#pragma once

#include "ai/fighter/ReusableSystem.h"
#include "ai/routes/Route.h"

namespace zelmar {

/// Leads a fighter round a route, by moving an invisible target along ahead of it.
class RouteProgressTracker : public ReusableSystem {
 public:
  enum class ProgressStyle { SmoothAlongRoute, PointToPoint };

  static void Describe(TypeInfo<RouteProgressTracker>& type);

  /// Begins the route again from its first waypoint.
  void ResetVariables();
  /// What the fighter steers to; unset while there is no route to fly.
  Ref<SceneObject> FollowTarget() const { return HasRoute() ? m_FollowTarget : nullptr; }
  void FollowTarget(Ref<SceneObject> target) { m_FollowTarget = target; }
  /// Where on the route the fighter has got to.
  Route::RoutePoint progressPoint() const { return m_ProgressPoint; }
  void progressPoint(Route::RoutePoint point) { m_ProgressPoint = point; }

  Ref<Route> route;
  ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
  // The target is so many units, and so many seconds of flight, ahead.
  float lookAheadForTargetOffset = 20;
  float lookAheadForTargetFactor = 0.5f;
  float pointToPointThreshold = 5;
  // How the progress point and the follow target would be marked while a level is laid out; play never draws
  // them.
  Color DrawRouteColor{0, 0, 1, 1};
  Color DrawTargetColor{1, 0, 0, 1};
  bool IsActive = false;

 private:
  void ResetSettings() override { ResetVariables(); }
  void OnFrame() override;

  bool HasRoute() const { return route && route->Length() > 0; }
  void LeadAlongCurve();
  void LeadFromPointToPoint();
  void PlaceTargetAtWaypoint();
  /// Moves the progress on by `share` of the way that the fighter has flown past it.
  void AdvanceProgress(float share);

  Ref<SceneObject> m_FollowTarget;
  Route::RoutePoint m_ProgressPoint;
  float m_ProgressDistance = 0;
  Vec3 m_LastPosition;
  float m_Speed = 0;
  int m_WaypointIndex = 0;
};

}  // namespace zelmar
