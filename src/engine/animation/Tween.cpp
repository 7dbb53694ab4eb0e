/*
 * Runs each tween on one timeline that spans its delay and all its loops. Advance, Rewind,
 * Complete and an owning sequence all go through MoveTo, which stores the position, decides
 * whether there is anything to show, and deals with the end. ShowAt turns the position into a loop
 * and an eased progress for the virtual Show. A sequence is itself a tween, whose Show calls
 * MoveTo on its steps.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace zelmar {
namespace {
constexpr double kRoundingSeconds = 1e-5;
}

Tween::Tween(Ref<Object> target, float seconds)
    : m_Seconds(std::max(0.0f, seconds)),
      m_Target(target),
      m_RealTime(AnimationSystem::Get().realTimeByDefault) {}

const std::string& Tween::Name() const {
  static const std::string kNone;
  return m_Target ? m_Target->Name() : kNone;
}

Tween& Tween::Eased(Ease ease) {
  m_Ease = ease;
  return *this;
}

Tween& Tween::Delayed(float seconds) {
  m_Delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::Looped(int count, Loop kind) {
  m_LoopCount = count < 0 ? kEndless : std::max(count, 1);
  m_Loop = kind;
  return *this;
}

Tween& Tween::Relative() {
  m_Relative = true;
  return *this;
}

Tween& Tween::InRealTime(bool realTime) {
  m_RealTime = realTime;
  return *this;
}

Tween& Tween::Kept() {
  m_Kept = true;
  return *this;
}

Tween& Tween::OnUpdate(Callback<> call) {
  m_OnUpdate = std::move(call);
  return *this;
}

Tween& Tween::OnComplete(Callback<> call) {
  m_OnComplete = std::move(call);
  return *this;
}

void Tween::Play() {
  // A tween at its end stays there. Restart works because Rewind has cleared m_AtEnd first.
  m_Playing = !m_AtEnd;
  m_Backwards = false;
}

void Tween::PlayBackwards() {
  m_Playing = true;
  m_Backwards = true;
}

void Tween::Rewind() {
  m_Playing = false;
  // -1 lies before the start even without a delay, so a tween that is still waiting is not begun
  // by this. The stored position is clamped to 0.
  MoveTo(-1);
}

void Tween::Restart() {
  Rewind();
  Play();
}

void Tween::Complete() {
  if (m_LoopCount != kEndless) MoveTo(Length());
}

double Tween::Length() const {
  // A delay of 1 second and 3 loops of 2 seconds make 7.
  return m_LoopCount == kEndless ? kInfinity : m_Delay + double{m_Seconds} * m_LoopCount;
}

void Tween::Advance() {
  if (LostTarget()) return Kill();
  const float seconds = m_RealTime ? Time::RealDelta() : Time::Delta();
  if (!m_Playing || seconds == 0) return;
  MoveTo(m_Position + (m_Backwards ? -seconds : seconds));
  if (m_Backwards && m_Position == 0) m_Playing = false;
}

void Tween::MoveTo(double position) {
  if (IsDestroyed() || LostTarget()) return;
  // Frame times add up with rounding errors; the tolerance keeps a tween from needing another
  // frame for a tiny remainder.
  const bool atEnd = position + kRoundingSeconds >= Length();
  const bool wasWaiting = m_Position <= m_Delay && !m_AtEnd;
  const bool wasAtEnd = std::exchange(m_AtEnd, atEnd);
  m_Position = atEnd ? Length() : std::max(position, 0.0);
  // Nothing is shown while the tween rests at its end or is still waiting. Going back into the
  // delay from later on does show, which restores the start value.
  if ((atEnd && wasAtEnd) || (wasWaiting && !atEnd && position < m_Delay)) return;

  if (!std::exchange(m_Begun, true)) Begin();
  ShowAt(std::max(m_Position - m_Delay, 0.0));
  m_OnUpdate();
  // The update callback may have killed the tween.
  if (!atEnd || IsDestroyed()) return;

  m_Playing = false;
  // The callback is used after Kill, so Retire must leave this object in memory until MoveTo has
  // returned.
  if (!m_Kept) Kill();
  Guard(m_OnComplete.Owner().Find(), "the end of a tween", m_OnComplete);
}

void Tween::ShowAt(double secondsPlayed) {
  // With 3 loops of 2 seconds and 5 seconds played, cycles is 2.5, cycle 2 and within 0.5. At the
  // end cycle is 2, not 3, so that within is 1 and the last loop shows its final value.
  const double cycles = m_AtEnd ? m_LoopCount : m_Seconds > 0 ? secondsPlayed / m_Seconds : 0;
  const double cycle = m_AtEnd ? m_LoopCount - 1 : std::floor(cycles);
  const auto within = static_cast<float>(cycles - cycle);
  // A sequence must see out one round before it begins the next, or its last calls would be lost.
  if (std::exchange(m_Cycle, cycle) < cycle && m_Loop == Loop::Restart) {
    Show(1);
    Show(0);
  }
  const bool returning = m_Loop == Loop::BackAndForth && std::fmod(cycle, 2) == 1;
  Show(Evaluate(m_Ease, returning ? 1 - within : within) + (m_Loop == Loop::Incremental ? cycle : 0));
}

TweenSequence::TweenSequence(Ref<Object> target) : Tween(target, 0) { Eased(Ease::Linear); }

TweenSequence& TweenSequence::At(float seconds, Tween& tween) {
  // An endless step would give the sequence an infinite length, so it is played once.
  if (tween.m_LoopCount == kEndless) tween.m_LoopCount = 1;
  m_Seconds = std::max(m_Seconds, seconds + static_cast<float>(tween.Length()));
  // Kept, because a step must survive its own end to be undone or played again in the next round.
  // The sequence owns it from here on.
  m_Steps.push_back({seconds, AnimationSystem::Get().Release(tween.Kept())});
  return *this;
}

TweenSequence& TweenSequence::ThenWait(float seconds) {
  m_Seconds += seconds;
  return *this;
}

TweenSequence& TweenSequence::ThenCall(Callback<> call) { return Then(TweenCall(0, std::move(call))); }

// Going back, later steps are undone first, so that of two on one value the earlier has the last word.
void TweenSequence::Show(float progress) {
  progress = progress > 1 ? Repeat(progress, 1) : progress;
  const bool undoing = progress < std::exchange(m_Shown, progress);
  // -1 puts even a step of no length at time 0 back before its end, so that a call placed there
  // comes again in the next round.
  const double now = undoing && progress == 0 ? -1 : double{progress} * m_Seconds;
  for (std::size_t i = 0; i < m_Steps.size(); ++i) {
    // A callback of the previous step may have killed the sequence.
    if (IsDestroyed()) return;
    const Step& step = m_Steps[undoing ? m_Steps.size() - 1 - i : i];
    step.tween->MoveTo(now - step.start);
  }
}

}  // namespace zelmar
