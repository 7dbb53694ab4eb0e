#include "missions/managers/TimeEasing.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "framework/run/Is.h"

namespace zelmar {
namespace {

/// From this scale, the way back from a dip is one jump.
constexpr float kNearlyBack = 0.55f;

/// Waits for a frame in which the game is not paused, since setting the scale would end the pause.
Routine NextRunningFrame() {
  do {
    co_await NextFrame();
  } while (Is::GamePaused);
}

}  // namespace

Routine LerpTimeSlow(float target, float seconds) {
  if (Is::GamePaused) co_await NextRunningFrame();
  const float start = Time::Scale();
  for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
    Time::SetScale(Lerp(start, target, elapsed / seconds));
    co_await NextRunningFrame();
  }
  Time::SetScale(target);
}

Routine DipTime(float target, float seconds) {
  const float start = Time::Scale();
  co_await LerpTimeSlow(target, seconds);
  for (float left = seconds; left > 0 && Time::Scale() < kNearlyBack; left -= Time::Delta()) {
    Time::SetScale(Lerp(start, target, left / seconds));
    co_await NextRunningFrame();
  }
  Time::SetScale(1);
}

}  // namespace zelmar
