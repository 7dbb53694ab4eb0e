#pragma once

#include "engine/core/Time.h"
#include "engine/math/Vector.h"

namespace zelmar {

/// The velocity of something that is moved by its transform, from its position at each physics step.
class VelocityMeter {
 public:
  /// The next measurement counts from here.
  void Restart(Vec3 position) { m_Previous = position; }
  void Measure(Vec3 position) {
    m_Velocity = (position - m_Previous) / Time::PhysicsStep();
    m_Previous = position;
  }

  Vec3 Velocity() const { return m_Velocity; }

 private:
  Vec3 m_Previous;
  Vec3 m_Velocity;
};

}  // namespace zelmar
