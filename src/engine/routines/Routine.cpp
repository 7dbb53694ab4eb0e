/*
 * Runs coroutines that can await one another. Resume advances the chain from the outermost routine
 * and returns the wait it stopped at, or null when it has finished or an owner is gone.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Time.h"
#include "engine/routines/Scheduler.h"

namespace zelmar {
namespace {

enum class Outcome { Waiting, Finished, Orphaned };

// Resumes the innermost of a chain of routines, and each outer one as the one it awaits finishes.
Outcome Advance(Routine::Frame frame, const Wait*& wait) {
  Routine::promise_type& promise = frame.promise();
  do {
    // Checked at every level, so an inner routine whose object is gone ends the whole chain.
    if (promise.self.serial != 0 && !promise.self.Find()) return Outcome::Orphaned;
    if (promise.inner) {
      const Outcome outcome = Advance(promise.inner, wait);
      if (outcome != Outcome::Finished) return outcome;
    }
    frame.resume();
    if (frame.done()) return Outcome::Finished;
  } while (promise.inner);
  // Reached only when the routine paused without starting an inner one; a newly awaited routine
  // runs at once, in the next turn of the loop.
  wait = &promise.wait;
  return Outcome::Waiting;
}

}  // namespace

bool RoutineHandle::IsRunning() const { return Scheduler::Get().IsRunning(*this); }

void RoutineHandle::Stop() const { Scheduler::Get().Stop(*this); }

Wait Seconds(float seconds) { return {Wait::Kind::GameClock, Time::PreciseNow() + seconds}; }

Wait RealSeconds(float seconds) { return {Wait::Kind::RealClock, Time::PreciseRealNow() + seconds}; }

void Routine::promise_type::InnerAwaiter::await_resume() const {
  // Cleared before the rethrow, so the outer routine can catch the error and carry on.
  const Frame finished = std::exchange(outer->inner, {});
  if (finished.promise().error) std::rethrow_exception(finished.promise().error);
}

const Wait* Routine::Resume() {
  const Wait* wait = nullptr;
  Advance(m_Frame, wait);
  if (m_Frame.promise().error) std::rethrow_exception(m_Frame.promise().error);
  return wait;
}

}  // namespace zelmar
