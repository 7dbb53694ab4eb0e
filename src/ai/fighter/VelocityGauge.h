#pragma once

#include "engine/math/Vector.h"

namespace zelmar {

/// Works out the velocity of something that is moved by its transform.
class VelocityGauge {
 public:
  void Reset(Vec3 position) {
    m_LastPosition = position;
    m_Velocity = {};
  }

  /// Keeps the last reading when no time has passed.
  void Measure(Vec3 position, float seconds) {
    if (seconds > 0) m_Velocity = (position - m_LastPosition) / seconds;
    m_LastPosition = position;
  }

  Vec3 Velocity() const { return m_Velocity; }

 private:
  Vec3 m_LastPosition;
  Vec3 m_Velocity;
};

}  // namespace zelmar
