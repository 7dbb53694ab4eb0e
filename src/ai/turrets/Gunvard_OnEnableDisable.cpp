/*
 * Ties sound and particles to the object's active state, and counts down to deactivating it. The
 * starting time is kept aside and restored at the end, so the object can be activated again and
 * again.
 */
#include "ai/turrets/Gunvard_OnEnableDisable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void Gunvard_OnEnableDisable::Describe(TypeInfo<Gunvard_OnEnableDisable>& type) {
  using Self = Gunvard_OnEnableDisable;
  type.Field("m_particle", &Self::m_particle)
      .Field("m_audio", &Self::m_audio)
      .Field("disableTimer", &Self::disableTimer);
}

void Gunvard_OnEnableDisable::OnCreate() {
  disableTimerKeeper = disableTimer;
  if (!m_particle) m_particle = Owner().GetComponent<ParticleSystem>();
  if (!m_audio) m_audio = Owner().GetComponent<AudioSource>();
}

void Gunvard_OnEnableDisable::OnEnable() {
  if (m_audio) m_audio->Play();
  if (m_particle) m_particle->emitting = true;
}

void Gunvard_OnEnableDisable::OnDisable() {
  if (m_audio) m_audio->Stop();
  if (m_particle) m_particle->emitting = false;
}

void Gunvard_OnEnableDisable::OnFrame() {
  // Tested before the countdown and strictly below 0: from 1 second at 0.5 a frame, the timer
  // reads 0.5, 0 and -0.5, and the fourth frame deactivates.
  if (disableTimer < 0) {
    Owner().SetActive(false);
    disableTimer = disableTimerKeeper;
  }
  if (disableTimerKeeper != 0) disableTimer -= Time::Delta();
}

}  // namespace zelmar
