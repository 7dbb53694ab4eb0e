/*
 * Small value types for areas, volumes and lines. Both boxes store their corners, but Rect
 * excludes its upper edges while Bounds includes all its faces.
 */
#pragma once

#include "engine/math/Vector.h"

namespace zelmar {

/// An upright rectangle.
struct Rect {
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // A point on the edge shared by two adjoining rectangles thus belongs to only one of them.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;

  Vec2 min, max;
};

/// A box along the axes. Starts empty, so that it can be grown from points.
struct Bounds {
  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  // Testing x is enough for a box grown by Include, which updates all three axes together.
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
  bool Contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
  void Include(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }

  // Reversed infinities let the first included point become both corners.
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};
};

struct Ray {
  // Measured in lengths of the direction, so it is a true distance only when that has length 1.
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = kForward;
};

}  // namespace zelmar
