#pragma once

#include "engine/effects/Spread.h"
#include "weapons/effects/TrailLine.h"

namespace zelmar {

class ParticleSystem;

/// A missile's flame, which grows as the motor lights and is gone as soon as it is let go.
class TailFlame : public TrailLine {
 public:
  static void Describe(TypeInfo<TailFlame>& type);

  float startFlameSpeed = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Ref<ParticleSystem> m_TailFlameParticleSystem;
  /// The particles' lifetime as the template has it, which the flame grows into.
  Spread m_TailFlameOriginalLifeTime;
};

}  // namespace zelmar
