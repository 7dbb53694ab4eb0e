/*
 * Shows a panel, with an optional sound, for a limited time after a request. ShowUI only raises
 * m_ShowLock and the next OnFrame consumes it, so several requests within a frame count as one,
 * and a new request restarts the time.
 */
#include "flight/display/EnemyDestroyed.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void EnemyDestroyed::Describe(TypeInfo<EnemyDestroyed>& type) {
  type.Field("UIPanel", &EnemyDestroyed::UIPanel)
      .Field("maxShowTime", &EnemyDestroyed::maxShowTime)
      .Field("soundEffect", &EnemyDestroyed::soundEffect)
      .Operation("ShowUI", &EnemyDestroyed::ShowUI);
}

void EnemyDestroyed::OnCreate() {
  UIPanel->SetActive(false);
  if (!soundEffect) return;
  m_AudioSource = Owner().AddComponent<AudioSource>();
  m_AudioSource->playOnEnable = false;
  m_AudioSource->clip = soundEffect;
}

void EnemyDestroyed::OnFrame() {
  if (std::exchange(m_ShowLock, false)) {
    UIPanel->SetActive(true);
    // A sound that is still playing is left to finish, not restarted.
    if (m_AudioSource && !m_AudioSource->IsPlaying()) m_AudioSource->Play();
    m_MaxShowTimer = Time::Now();
  }
  if (Time::Now() - m_MaxShowTimer >= maxShowTime) UIPanel->SetActive(false);
}

}  // namespace zelmar
