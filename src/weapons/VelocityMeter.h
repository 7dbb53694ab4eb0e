#pragma once

#include "engine/core/Time.h"
#include "engine/math/Vector.h"

namespace zelmar {

/// The velocity of something that is moved by its transform, from its position in each physics step or
/// in each frame. It keeps its reading through a pause.
class VelocityMeter {
 public:
  explicit VelocityMeter(Vec3 position = {}) : m_Previous(position) {}

  /// The next measurement counts from here.
  void Restart(Vec3 position) { m_Previous = position; }
  void Measure(Vec3 position) {
    if (Time::Delta() > 0) m_Velocity = (position - m_Previous) / Time::Delta();
    m_Previous = position;
  }

  Vec3 Velocity() const { return m_Velocity; }

 private:
  Vec3 m_Previous;
  Vec3 m_Velocity;
};

}  // namespace zelmar
