#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Object.h"

namespace zelmar {

/// Names a started routine. Awaiting it waits until that routine has ended or been stopped.
class RoutineHandle {
 public:
  bool IsRunning() const;
  /// Harmless when the routine has ended. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class Scheduler;
  std::uint64_t m_Id = 0;
};

/// What a suspended routine waits for.
struct Wait {
  enum class Kind { GameClock, RealClock, PhysicsStep, EndOfFrame, OtherRoutine };

  Kind kind = Kind::RealClock;
  /// On the clock named by `kind`.
  double until = 0;
  RoutineHandle other;
};

/// A wait on a clock always lasts at least until the next frame.
Wait Seconds(float seconds);
/// Goes on while the game is paused.
Wait RealSeconds(float seconds);
inline Wait NextFrame() { return {}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Timed work written as a coroutine. It does nothing until `Component::StartRoutine` or
/// `Scheduler::Start` runs it, or another routine awaits it. It can await a `Wait`, a `RoutineHandle` or
/// another `Routine`; for a condition, write `while (!ready) co_await NextFrame();`.
/// A routine that is a method of an `Object` is never resumed after that object's destruction.
///
/// g++ 12 destroys a temporary twice when a capturing lambda, braced aggregate or initializer list is
/// written inside `co_await`: make it a named local first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    // g++ 12 gives `Self` a type that only a test of convertibility recognises.
    template <class Self, class... Args>
    requires std::convertible_to<Self&, const Object&> promise_type(Self& object, Args&&...)
        : self(static_cast<const Object&>(object).GetHandle()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }

    struct HandleAwaiter : std::suspend_always {
      bool await_ready() const { return !other.IsRunning(); }
      RoutineHandle other;
    };
    HandleAwaiter await_transform(RoutineHandle other) {
      wait = {Wait::Kind::OtherRoutine, 0, other};
      return {{}, other};
    }

    struct InnerAwaiter : std::suspend_always {
      void await_resume() const;
      promise_type* outer;
    };
    /// The routine is a temporary of the awaiting statement, so it lives until that statement ends.
    InnerAwaiter await_transform(Routine&& routine) {
      inner = routine.m_Frame;
      return {{}, this};
    }

    Handle self;
    Wait wait;
    Frame inner;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (m_Frame) m_Frame.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : m_Frame(frame) {}

  /// Runs up to the next wait and returns it, or null at the end. Throws what the routine throws.
  const Wait* Resume();
  /// The object whose method the routine is, if there is one and it still exists.
  const Object* Self() const { return m_Frame.promise().self.Find(); }

  Frame m_Frame;
};

}  // namespace zelmar
