#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace zelmar {

/// How a tween goes round again: from the start, back the way it came, or on from where it got to.
enum class Loop { Restart, BackAndForth, Incremental };

inline constexpr int kEndless = -1;

/// A change spread over time. The functions of Tweens.h make one, which starts playing at once from the
/// value it finds when its delay is over. Keep it as a `Ref<Tween>`: that goes false when the tween ends,
/// is killed, or loses its target. Of two tweens on one value, the later wins.
class Tween : public Object {
 public:
  Tween(Ref<Object> target, float seconds);

  const std::string& Name() const override;
  Ref<Object> Target() const { return m_Target; }

  // Settings, to be chained straight after the tween is made.

  /// `OutQuad` unless set; `Linear` for a sequence.
  Tween& Eased(Ease ease);
  Tween& Delayed(float seconds);
  Tween& Looped(int count, Loop kind = Loop::Restart);
  /// The end value is added to the start value.
  Tween& Relative();
  Tween& InRealTime(bool realTime = true);
  /// The tween stays after its end, to be rewound or played backwards.
  Tween& Kept();
  Tween& OnUpdate(Callback<> call);
  Tween& OnComplete(Callback<> call);

  bool IsPlaying() const { return m_Playing; }
  void Play();
  void PlayBackwards();
  void Pause() { m_Playing = false; }
  /// Returns to the start and pauses.
  void Rewind();
  void Restart();
  /// Jumps to the end, unless endless.
  void Complete();
  void Kill() { Retire(); }

 protected:
  /// Notes the start value. Comes once, before the first `Show`.
  virtual void Begin() {}
  /// `progress` is eased, and passes 1 in incremental loops.
  virtual void Show(float /*progress*/) {}

  float m_Seconds;
  bool m_Relative = false;

 private:
  friend class AnimationSystem;
  friend class TweenSequence;

  /// Delay and loops included.
  double Length() const;
  bool LostTarget() const { return m_Target.GetHandle().serial != 0 && !m_Target; }
  void Advance();
  void MoveTo(double position);
  void ShowAt(double secondsPlayed);

  Ref<Object> m_Target;
  Callback<> m_OnUpdate, m_OnComplete;
  double m_Position = 0;
  float m_Delay = 0;
  int m_LoopCount = 1;
  double m_Cycle = 0;
  Loop m_Loop = Loop::Restart;
  Ease m_Ease = Ease::OutQuad;
  bool m_RealTime = false;
  bool m_Kept = false;
  bool m_Playing = true;
  bool m_Backwards = false;
  bool m_Begun = false;
  bool m_AtEnd = false;
};

/// Tweens played one after another or side by side. It takes over those it is given.
class TweenSequence : public Tween {
 public:
  explicit TweenSequence(Ref<Object> target);

  TweenSequence& Then(Tween& tween) { return At(m_Seconds, tween); }
  /// Starts together with the tween added last.
  TweenSequence& With(Tween& tween) { return At(m_Steps.empty() ? 0 : m_Steps.back().start, tween); }
  TweenSequence& At(float seconds, Tween& tween);
  TweenSequence& ThenWait(float seconds);
  TweenSequence& ThenCall(Callback<> call);

 private:
  struct Step {
    float start;
    std::unique_ptr<Tween> tween;
  };

  void Show(float progress) override;

  std::vector<Step> m_Steps;
  float m_Shown = 0;
};

}  // namespace zelmar
