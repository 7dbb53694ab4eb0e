#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// A circle in the world's x-y plane that tells its object's `ContactListener`s when another begins to
/// overlap it. Each tests all the others, which suits the handful that an interface needs.
class Trigger2D : public Component {
 public:
  static void Describe(TypeInfo<Trigger2D>& type);

  float radius = 0.5f;
  Vec2 center;

 private:
  void OnPhysicsStep() override;
  void OnDisable() override { m_Touching.clear(); }

  bool Overlaps(const Trigger2D& other) const;

  List<Ref<Trigger2D>> m_Touching;
};

}  // namespace zelmar
