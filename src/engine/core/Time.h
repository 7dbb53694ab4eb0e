#pragma once

#include <cstdint>

namespace zelmar {

/// The game clock, which the time scale slows or stops, and the real clock. Both count seconds from the
/// start of the run and stand still within a frame. Inside a physics step, `Now` and `Delta` are the step's.
class Time {
 public:
  static float Now() { return static_cast<float>(PreciseNow()); }
  static float Delta() { return s_State.inPhysicsStep ? PhysicsStep() : s_State.delta; }
  static float RealNow() { return static_cast<float>(s_State.real); }
  static float RealDelta() { return s_State.realDelta; }
  static double PreciseNow() { return s_State.inPhysicsStep ? s_State.simulated : s_State.game; }
  static double PreciseRealNow() { return s_State.real; }

  static float Scale() { return s_State.scale; }
  /// Takes effect from the next frame. 0 pauses the game.
  static void SetScale(float scale);

  /// Stops the game clock without touching the scale, for what covers the game from outside.
  static void SetHeld(bool held) { s_State.held = held; }

  static float PhysicsStep() { return static_cast<float>(s_State.step); }
  static bool InPhysicsStep() { return s_State.inPhysicsStep; }
  static std::int64_t Frame() { return s_State.frame; }

 private:
  friend class Engine;

  static void BeginRun(double physicsStep);
  static void BeginFrame(double realSeconds);
  /// Enters the next physics step that this frame owes, or leaves the last one and returns false.
  static bool NextPhysicsStep();

  struct State {
    double step, game, real, simulated;
    float scale, delta, realDelta;
    std::int64_t frame;
    bool inPhysicsStep, held;
  };
  static inline State s_State{};
};

}  // namespace zelmar
