#pragma once

#include "engine/math/Vector.h"
#include "weapons/effects/TrailLine.h"

namespace zelmar {

class ParticleSystem;

/// A missile's smoke, which hangs in the air until its last puff has faded.
class TrailSmoke : public TrailLine {
 public:
  static void Describe(TypeInfo<TrailSmoke>& type);

  void Detach() override;

  /// The emitter wobbles by up to `jitterAngleMax`, at `jitterSpeed` degrees a second, and changes its mind
  /// `jitterRefreshRate` times a second.
  bool openJitterEffect = false;
  float jitterSpeed = 90;
  float jitterAngleMax = 5;
  float jitterRefreshRate = 15;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void Jitter();

  Ref<ParticleSystem> m_ParticleSystem;
  Vec3 m_OriginalEulers;
  Vec3 m_JitterRot, m_NewJitterRot;
  float m_JitterEffectTimer = 0;
};

}  // namespace zelmar
