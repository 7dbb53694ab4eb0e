#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A closed loop through waypoints, as they stood when it was created.
class Route : public Component {
 public:
  struct RoutePoint {
    Vec3 position;
    Vec3 direction;
  };

  static void Describe(TypeInfo<Route>& type);

  // The distance is along the straight legs, and wraps round. The route must have a length.
  RoutePoint GetRoutePoint(float distance) const;
  Vec3 GetRoutePosition(float distance) const;

  /// 0 for a route that cannot be flown.
  float Length() const { return m_Distances.empty() ? 0 : m_Distances.back(); }
  void CachePositionsAndDistances();

  List<Ref<SceneObject>> waypoints;
  /// A curve rather than straight legs.
  bool smoothRoute = true;

 private:
  void OnCreate() override { CachePositionsAndDistances(); }

  // Both end with the first waypoint again.
  List<Vec3> m_Positions;
  List<float> m_Distances;
};

/// Marks a corner of a route. Whatever shows it is hidden in play.
class Waypoint : public Component {
  void OnStart() override;
};

}  // namespace zelmar
