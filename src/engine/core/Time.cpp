#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace zelmar {
namespace {

/// After a stall the game slows down rather than leaping ahead.
constexpr double kLongestFrameSeconds = 0.1;
constexpr double kSnapSeconds = 0.002;
constexpr double kRoundingSeconds = 1e-6;

// Without this, timer jitter gives some frames two physics steps and their neighbours none.
double SnapToSteps(double seconds, double step) {
  const double snapped = std::round(seconds / step) * step;
  return snapped > 0 && std::abs(snapped - seconds) < kSnapSeconds ? snapped : seconds;
}

}  // namespace

void Time::SetScale(float scale) { s_State.scale = std::max(0.0f, scale); }

void Time::BeginRun(double physicsStep) { s_State = {.step = physicsStep, .scale = 1}; }

void Time::BeginFrame(double realSeconds) {
  const float scale = s_State.held ? 0 : s_State.scale;
  const double played = SnapToSteps(std::min(realSeconds, kLongestFrameSeconds), s_State.step) * scale;
  s_State.delta = static_cast<float>(played);
  s_State.realDelta = static_cast<float>(realSeconds);
  s_State.game += played;
  s_State.real += realSeconds;
  ++s_State.frame;
}

bool Time::NextPhysicsStep() {
  s_State.inPhysicsStep = s_State.simulated + s_State.step <= s_State.game + kRoundingSeconds;
  if (s_State.inPhysicsStep) s_State.simulated += s_State.step;
  return s_State.inPhysicsStep;
}

}  // namespace zelmar
