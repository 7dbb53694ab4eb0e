#include "engine/effects/EmitterShape.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

/// Starts at a point of the unit disc, and leans outwards by the full angle at its rim.
Ray FromDisc(Vec2 point, float radius, float degrees) {
  const float lean = degrees * kDegreesToRadians * Length(point);
  return {{point * radius, 0}, {Normalized(point) * std::sin(lean), std::cos(lean)}};
}

}  // namespace

void EmitterShape::Describe(TypeInfo<EmitterShape>& type) {
  type.Field("kind", &EmitterShape::kind)
      .Field("radius", &EmitterShape::radius)
      .Field("angle", &EmitterShape::angle)
      .Field("size", &EmitterShape::size);
}

Ray EmitterShape::Pick(RandomGenerator& random) const {
  if (kind == Kind::Sphere) {
    const Vec3 point = random.InsideUnitSphere();
    return {point * radius, Normalized(point)};
  }
  if (kind == Kind::Box)
    return {(Vec3{random.Fraction(), random.Fraction(), random.Fraction()} - 0.5f) * size};

  const Vec2 point = random.InsideUnitCircle();
  return FromDisc(kind == Kind::Ring ? Normalized(point) : point, radius, angle);
}

}  // namespace zelmar
