#include "engine/animation/AnimationSequence.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void AnimationSequence::Describe(TypeInfo<AnimationSequence>& type) {
  type.Base<Animated>()
      .Property("clip", &AnimationSequence::Clip, &AnimationSequence::SetClip)
      .Field("playOnEnable", &AnimationSequence::playOnEnable)
      .ReadOnly("isPlaying", &AnimationSequence::IsPlaying)
      .Operation("Play", &AnimationSequence::Play)
      .Operation("Restart", &AnimationSequence::Restart)
      .Operation("Pause", &AnimationSequence::Pause);
}

void AnimationSequence::Play() {
  m_Paused = false;
  if (m_Playhead.IsFinished()) Restart();
}

void AnimationSequence::Restart() {
  m_Paused = false;
  m_Playhead.Start(m_Clip);
}

void AnimationSequence::SetClip(AnimationClip clip) {
  clip.Prepare();
  m_Clip = std::move(clip);
}

void AnimationSequence::OnEnable() {
  Animated::OnEnable();
  if (playOnEnable) Restart();
}

void AnimationSequence::Advance(float seconds) {
  if (!m_Paused) m_Playhead.Advance(seconds);
}

}  // namespace zelmar
