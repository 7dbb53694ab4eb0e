#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A closed loop through waypoints, as they stood when it was created.
class Route : public Component {
 public:
  struct RoutePoint {
    static void Describe(TypeInfo<RoutePoint>& type);

    Vec3 position;
    Vec3 direction;
  };

  static void Describe(TypeInfo<Route>& type);

  // The distance is along the straight legs, and wraps round. The route must have a length.
  RoutePoint GetRoutePoint(float distance) const;
  Vec3 GetRoutePosition(float distance) const;
  /// The point at `i`, from 0 to 1, of the curve from `p1` to `p2`, shaped by their neighbours.
  static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i);

  /// The length of the loop, once the route has first been asked for a point; 0 for one that cannot be flown.
  float Length() const;
  void Length(float length) { m_Length = length; }
  /// Takes the waypoints as they stand now.
  void CachePositionsAndDistances();
  const List<Ref<SceneObject>>& Waypoints() const { return waypoints; }

  List<Ref<SceneObject>> waypoints;
  /// A curve rather than straight legs.
  bool smoothRoute = true;
  // How a route would be drawn while it is being laid out: samples per loop and colour. Play never draws it.
  float visualisationSubsteps = 100;
  Color routeColor{1, 0.92156863f, 0.015686275f, 1};

 private:
  void OnCreate() override;

  mutable float m_Length = 0;
  // Both end with the first waypoint again.
  List<Vec3> m_WaypointPositionArray;
  List<float> m_WaypointAccumulateDistanceArray;
  int m_WayPointArrayLength = 0;
};

/// Marks a corner of a route. Whatever shows it is hidden in play.
class Waypoint : public Component {
  void OnStart() override;
};

/// A marker that levels place where something may later be spawned; it does nothing itself.
class ObjectSpawner : public Component {};

}  // namespace zelmar
