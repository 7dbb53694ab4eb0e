#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class AudioSource;
class ParticleSystem;

/// Plays an effect's sound and particles while it is active, and deactivates it after a time.
class Gunvard_OnEnableDisable : public Component {
 public:
  static void Describe(TypeInfo<Gunvard_OnEnableDisable>& type);

  // Those on the object when unset.
  Ref<ParticleSystem> m_particle;
  Ref<AudioSource> m_audio;
  /// Seconds left; 0 for never.
  float disableTimer = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  float disableTimerKeeper = 0;
};

}  // namespace zelmar
