/*
 * Turns a list of waypoints into a closed loop that can be sampled by distance. Caching copies the
 * waypoints' positions and the running distance at each into two parallel arrays, and a query
 * finds its leg in the distances, then blends between the matching positions. Waypoints that move
 * afterwards have no effect until the cache is taken again. Distance is measured along the
 * straight legs even when the curve is sampled, so equal steps in distance are not exactly equal
 * steps along the curve.
 */
#include "ai/routes/Route.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
/// How far ahead the direction is sampled.
constexpr float kDirectionStep = 0.1f;
}  // namespace

void Route::RoutePoint::Describe(TypeInfo<RoutePoint>& type) {
  type.Field("position", &RoutePoint::position).Field("direction", &RoutePoint::direction);
}

void Route::Describe(TypeInfo<Route>& type) {
  type.Field("waypoints", &Route::waypoints)
      .Field("smoothRoute", &Route::smoothRoute)
      .Field("visualisationSubsteps", &Route::visualisationSubsteps)
      .Field("routeColor", &Route::routeColor)
      .Transient("Length", static_cast<float (Route::*)() const>(&Route::Length),
                 static_cast<void (Route::*)(float)>(&Route::Length))
      .ReadOnly("Waypoints", &Route::Waypoints)
      .Operation("GetRoutePoint", &Route::GetRoutePoint)
      .Operation("GetRoutePosition", &Route::GetRoutePosition)
      .Operation("CatmullRom", &Route::CatmullRom)
      .Operation("CachePositionsAndDistances", &Route::CachePositionsAndDistances);
}

void Route::OnCreate() {
  // With fewer than two waypoints the arrays stay empty and the length stays 0, which the progress
  // tracker takes as having no route.
  if (waypoints.Count() > 1) CachePositionsAndDistances();
  m_WayPointArrayLength = waypoints.Count();
}

// Evaluates the cubic in nested form. At `i` 0 it gives `p1`, and at 1 the outer points cancel and
// leave `p2`, so neighbouring legs join without a gap. With 0, 0, 10, 10 along one axis and `i`
// 0.5, the terms are 30 and -20, and the result is 5.
Vec3 Route::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
  const Vec3 quadratic = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  const Vec3 cubic = 3.0f * (p1 - p2) + p3 - p0;
  return p1 + 0.5f * i * (p2 - p0 + i * (quadratic + i * cubic));
}

float Route::Length() const {
  // Zero stands for not yet read, so the loop's length is fetched from the cache on demand and
  // then kept.
  if (m_Length == 0 && !m_WaypointAccumulateDistanceArray.empty())
    m_Length = m_WaypointAccumulateDistanceArray.back();
  return m_Length;
}

void Route::CachePositionsAndDistances() {
  const int count = waypoints.Count();
  if (count == 0) return;
  m_WaypointPositionArray.assign(count + 1, Vec3(0));
  m_WaypointAccumulateDistanceArray.assign(count + 1, 0);
  float sum = 0;
  // Runs one step past the last waypoint, so the final entry holds the first position again and
  // the full length. A square with sides of 10 gives distances 0, 10, 20, 30, 40; the leg added
  // after that last entry is not stored.
  for (int i = 0; i <= count; ++i) {
    const Ref<SceneObject> from = waypoints[i % count];
    const Ref<SceneObject> to = waypoints[(i + 1) % count];
    if (!from || !to) continue;
    m_WaypointPositionArray[i] = from->Position();
    m_WaypointAccumulateDistanceArray[i] = sum;
    sum += Distance(from->Position(), to->Position());
  }
}

Route::RoutePoint Route::GetRoutePoint(float distance) const {
  // Wrapped first: after many laps a float is too coarse for the small step.
  distance = Repeat(distance, Length());
  const Vec3 position = GetRoutePosition(distance);
  // The second sample wraps by itself, so near the end of the loop the direction points across the
  // seam to the start.
  return {position, Normalized(GetRoutePosition(distance + kDirectionStep) - position)};
}

Vec3 Route::GetRoutePosition(float distance) const {
  // The search below has no bound of its own: it stops because a wrapped distance does not exceed
  // the last entry, the loop's length.
  distance = Repeat(distance, Length());
  const List<float>& distances = m_WaypointAccumulateDistanceArray;
  const List<Vec3>& positions = m_WaypointPositionArray;
  int next = 0;
  while (distances[next] < distance) ++next;

  const int count = m_WayPointArrayLength;
  // On the square, 25 gives `next` 3 and `t` 0.5, with corners 1, 2, 3 and 0 shaping the curve.
  // Adding `count` keeps the index from going negative: distance 0 leaves `next` at 0, the
  // previous corner is 3, and `t` comes to 1, which is the first waypoint.
  const auto corner = [&](int fromNext) { return (count + next + fromNext) % count; };
  const float t = InverseLerp(distances[corner(-1)], distances[next], distance);
  if (!smoothRoute) return Lerp(positions[corner(-1)], positions[next], t);
  return CatmullRom(positions[corner(-2)], positions[corner(-1)], positions[corner(0)], positions[corner(1)],
                    t);
}

void Waypoint::OnStart() {
  if (const auto marker = Owner().GetComponent<MeshRenderer>()) marker->SetEnabled(false);
}

}  // namespace zelmar
