/*
 * Stores the capsule's measures, marks the shape as out of date when one changes, and scales them
 * when a solid is made.
 */
#include "engine/physics/colliders/CapsuleCollider.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property("length", &CapsuleCollider::Length, &CapsuleCollider::SetLength);
}

void CapsuleCollider::SetRadius(float radius) {
  m_Radius = radius;
  Reshape();
}

void CapsuleCollider::SetLength(float length) {
  m_Length = length;
  Reshape();
}

std::unique_ptr<Solid> CapsuleCollider::MakeSolid(Vec3 scale) const {
  // Radius 0.5 and length 2 under a scale of (2, 1, -3) give radius 1 and length 6.
  const Vec3 measures = glm::abs(scale * Vec3(m_Radius, m_Radius, m_Length));
  return Solid::Capsule(std::max(measures.x, measures.y), measures.z);
}

}  // namespace zelmar
