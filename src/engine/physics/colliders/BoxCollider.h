#pragma once

#include "engine/physics/colliders/Collider.h"

namespace zelmar {

/// A box along its object's axes.
class BoxCollider : public Collider {
 public:
  static void Describe(TypeInfo<BoxCollider>& type);

  Vec3 Size() const { return m_Size; }
  void SetSize(Vec3 size);

 private:
  std::unique_ptr<Solid> MakeSolid(Vec3 scale) const override { return Solid::Box(glm::abs(m_Size * scale)); }

  Vec3 m_Size{1};
};

}  // namespace zelmar
