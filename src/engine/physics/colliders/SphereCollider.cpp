/*
 * Stores the radius and scales it when a solid is made, keeping the sphere round: radius 0.5 under
 * a scale of (1, -3, 2) becomes 1.5.
 */
#include "engine/physics/colliders/SphereCollider.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void SphereCollider::Describe(TypeInfo<SphereCollider>& type) {
  type.Base<Collider>().Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
  m_Radius = radius;
  Reshape();
}

std::unique_ptr<Solid> SphereCollider::MakeSolid(Vec3 scale) const {
  const Vec3 radii = glm::abs(scale * m_Radius);
  return Solid::Sphere(std::max({radii.x, radii.y, radii.z}));
}

}  // namespace zelmar
