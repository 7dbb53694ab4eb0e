#include "ai/routes/Route.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
/// How far ahead the direction is sampled.
constexpr float kDirectionStep = 0.1f;

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const Vec3 quadratic = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  const Vec3 cubic = 3.0f * (p1 - p2) + p3 - p0;
  return p1 + 0.5f * t * (p2 - p0 + t * (quadratic + t * cubic));
}
}  // namespace

void Route::Describe(TypeInfo<Route>& type) {
  type.Field("waypoints", &Route::waypoints)
      .Field("smoothRoute", &Route::smoothRoute)
      .ReadOnly("Length", &Route::Length);
}

void Route::CachePositionsAndDistances() {
  const int count = waypoints.Count();
  if (count < 2) return;
  m_Positions.assign(count + 1, Vec3(0));
  m_Distances.assign(count + 1, 0);
  float sum = 0;
  for (int i = 0; i <= count; ++i) {
    const Ref<SceneObject> from = waypoints[i % count];
    const Ref<SceneObject> to = waypoints[(i + 1) % count];
    if (!from || !to) continue;
    m_Positions[i] = from->Position();
    m_Distances[i] = sum;
    sum += Distance(from->Position(), to->Position());
  }
}

Route::RoutePoint Route::GetRoutePoint(float distance) const {
  // Wrapped first: after many laps a float is too coarse for the small step.
  distance = Repeat(distance, Length());
  const Vec3 position = GetRoutePosition(distance);
  return {position, Normalized(GetRoutePosition(distance + kDirectionStep) - position)};
}

Vec3 Route::GetRoutePosition(float distance) const {
  distance = Repeat(distance, Length());
  int next = 0;
  while (m_Distances[next] < distance) ++next;

  const int count = m_Positions.Count() - 1;
  const auto corner = [&](int fromNext) { return (count + next + fromNext) % count; };
  const float t = InverseLerp(m_Distances[corner(-1)], m_Distances[next], distance);
  if (!smoothRoute) return Lerp(m_Positions[corner(-1)], m_Positions[next], t);
  return CatmullRom(m_Positions[corner(-2)], m_Positions[corner(-1)], m_Positions[corner(0)],
                    m_Positions[corner(1)], t);
}

void Waypoint::OnStart() {
  if (const auto marker = Owner().GetComponent<MeshRenderer>()) marker->SetEnabled(false);
}

}  // namespace zelmar
