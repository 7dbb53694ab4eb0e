#pragma once

#include "engine/physics/colliders/Collider.h"

namespace zelmar {

/// A cylinder with round ends, lying along its object's forward axis like a fuselage.
class CapsuleCollider : public Collider {
 public:
  static void Describe(TypeInfo<CapsuleCollider>& type);

  float Radius() const { return m_Radius; }
  void SetRadius(float radius);
  /// From tip to tip.
  float Length() const { return m_Length; }
  void SetLength(float length);

 private:
  std::unique_ptr<Solid> MakeSolid(Vec3 scale) const override;

  float m_Radius = 0.5f;
  float m_Length = 2;
};

}  // namespace zelmar
