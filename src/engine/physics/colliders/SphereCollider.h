#pragma once

#include "engine/physics/colliders/Collider.h"

namespace zelmar {

/// A sphere, which grows with the largest of its object's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(TypeInfo<SphereCollider>& type);

  float Radius() const { return m_Radius; }
  void SetRadius(float radius);

 private:
  std::unique_ptr<Solid> MakeSolid(Vec3 scale) const override;

  float m_Radius = 0.5f;
};

}  // namespace zelmar
