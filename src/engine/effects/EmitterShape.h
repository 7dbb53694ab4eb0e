#pragma once

#include "engine/math/Random.h"
#include "engine/math/Shapes.h"

namespace zelmar {

template <class T>
class TypeInfo;

/// Where particles start and which way they leave, in the space of their system's object.
struct EmitterShape {
  enum class Kind {
    /// From a disc in the x-y plane, within `angle` of +z. Without radius and angle it is a point.
    Cone,
    /// Outwards from inside a ball.
    Sphere,
    /// Along +z from inside a box.
    Box,
    /// From a circle in the x-y plane, leaning outwards from +z by `angle`.
    Ring,
  };

  static void Describe(TypeInfo<EmitterShape>& type);

  Ray Pick(RandomGenerator& random) const;

  Kind kind = Kind::Cone;
  float radius = 0;
  float angle = 0;
  Vec3 size{1};
};

}  // namespace zelmar
