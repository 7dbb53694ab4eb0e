/*
 * Draws a ribbon through the listed points in world space, measuring each knot's distance from the
 * first point.
 */
#include "engine/effects/Line.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void Line::Describe(TypeInfo<Line>& type) {
  type.Base<Ribbon>().Field("points", &Line::points).Field("inWorldSpace", &Line::inWorldSpace);
}

Bounds Line::WorldBounds() const {
  Bounds bounds;
  for (const Vec3& point : points) bounds.Include(ToWorld(point));
  return Widened(bounds);
}

void Line::Draw(DrawList& list) {
  std::vector<Knot> knots;
  float length = 0;
  for (const Vec3& point : points) {
    const Vec3 position = ToWorld(point);
    if (!knots.empty()) length += Distance(knots.back().position, position);
    knots.push_back({.position = position, .distance = length});
  }
  // The full length is known only after the first pass. Points at 0, 3 and 5 from the head get 0,
  // 0.6 and 1.
  for (Knot& knot : knots) knot.along = InverseLerp(0, length, knot.distance);
  AddStrip(knots, list);
}

Vec3 Line::ToWorld(Vec3 point) const { return inWorldSpace ? point : Owner().ToWorldPoint(point); }

}  // namespace zelmar
