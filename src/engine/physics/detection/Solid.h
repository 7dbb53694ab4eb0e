#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/math/Shapes.h"
#include "engine/physics/ContactListener.h"

namespace zelmar {

/// The path of a sphere, or with no radius of a point. The ray's direction has length 1.
struct Sweep {
  Ray ray;
  float length = 0;
  float radius = 0;
};

struct SweepHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// A shape at a place in the world, and the exact tests on it, which Bullet makes in double precision.
class Solid {
 public:
  struct Parts;

  static std::unique_ptr<Solid> Box(Vec3 size);
  static std::unique_ptr<Solid> Sphere(float radius);
  /// Along z, and `length` from tip to tip.
  static std::unique_ptr<Solid> Capsule(float radius, float length);
  /// Null without triangles. Throws when an index has no point.
  static std::unique_ptr<Solid> Triangles(std::vector<Vec3> points, std::vector<int> indices);

  explicit Solid(std::unique_ptr<Parts> parts);
  ~Solid();

  /// Returns the box that holds the solid there.
  Bounds Place(Vec3 position, Quat rotation);

  std::optional<SweepHit> Cast(const Sweep& sweep) const;
  /// Where the two overlap, deepest first, with normals that point towards this one.
  std::vector<ContactPoint> Overlap(const Solid& other) const;
  /// Whether the two overlap at all, which costs far less than `Overlap` where one is deep inside the other.
  bool Touches(const Solid& other) const;

 private:
  std::unique_ptr<Parts> m_Parts;
};

}  // namespace zelmar
