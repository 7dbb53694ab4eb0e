#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"

namespace zelmar {

/// Plays one clip: the simple way to make something pulse, spin or slide in.
class AnimationSequence : public Animated {
 public:
  static void Describe(TypeInfo<AnimationSequence>& type);

  /// Goes on after a pause; otherwise starts from the beginning.
  void Play();
  void Restart();
  /// These two head for one end from wherever the clip stands, and stay there.
  void PlayForward();
  void PlayBackwards();
  /// Shows the start and pauses.
  void Rewind();
  void Pause() { m_Paused = true; }
  bool IsPlaying() const { return !m_Paused && !m_Playhead.IsFinished(); }

  bool playOnEnable = true;

 private:
  const AnimationClip& Clip() const { return m_Clip; }
  void SetClip(AnimationClip clip);

  void OnEnable() override;
  void Advance(float seconds) override;

  AnimationClip m_Clip;
  Playhead m_Playhead;
  bool m_Paused = false;
  bool m_Backwards = false;
};

}  // namespace zelmar
