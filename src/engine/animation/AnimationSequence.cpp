/*
 * Plays a single clip through one playhead, steered by two flags for paused and backwards. The
 * operations set the flags or restart the playhead, and `Advance`, called by the animation system,
 * moves it either way.
 */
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
      .Operation("PlayForward", &AnimationSequence::PlayForward)
      .Operation("PlayBackwards", &AnimationSequence::PlayBackwards)
      .Operation("Rewind", &AnimationSequence::Rewind)
      .Operation("Pause", &AnimationSequence::Pause);
}

void AnimationSequence::Play() {
  m_Paused = m_Backwards = false;
  // A playhead that was never started also counts as finished, so the first `Play` starts it.
  if (m_Playhead.IsFinished()) Restart();
}

void AnimationSequence::Restart() {
  m_Paused = m_Backwards = false;
  m_Playhead.Start(m_Clip);
}

void AnimationSequence::PlayForward() {
  if (!m_Playhead.Clip()) Restart();
  m_Paused = m_Backwards = false;
}

void AnimationSequence::PlayBackwards() {
  PlayForward();
  // Set last, because `PlayForward` clears it.
  m_Backwards = true;
}

void AnimationSequence::Rewind() {
  Restart();
  Pause();
}

// A clip that fails to prepare throws before the old one is replaced. A playhead already started
// points at `m_Clip` itself, so it carries on in the new clip at its old time.
void AnimationSequence::SetClip(AnimationClip clip) {
  clip.Prepare();
  m_Clip = std::move(clip);
}

void AnimationSequence::OnEnable() {
  Animated::OnEnable();
  if (playOnEnable) Restart();
}

void AnimationSequence::Advance(float seconds) {
  if (!m_Paused) m_Backwards ? m_Playhead.Retreat(seconds) : m_Playhead.Advance(seconds);
}

}  // namespace zelmar
