/*
 * Drives the device's vibration, for one duration or for a pattern played by a routine. Both take
 * milliseconds and end in the same device call, which takes seconds. Only `VibrateIfAllowed` looks
 * at the player's setting.
 */
#include "weapons/effects/AndroidVibrator.h"

#include "engine/Engine.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "platform/Platform.h"

namespace zelmar {

void AndroidVibrator::Describe(TypeInfo<AndroidVibrator>& type) {
  type.Operation("VibrateForGivenDuration", &AndroidVibrator::VibrateForGivenDuration)
      .Operation("StopVibrate", &AndroidVibrator::StopVibrate)
      .Operation("CustomVibrate", &AndroidVibrator::CustomVibrate);
}

void AndroidVibrator::VibrateForGivenDuration(int milliseconds) {
  Engine::Get().GetPlatform().GetDevice().Vibrate(milliseconds / 1000.0f);
}

void AndroidVibrator::CustomVibrate(List<int> arguments) {
  // An earlier pattern is stopped first, or the two would overlap.
  StopAllRoutines();
  StartRoutine(PlayPattern(std::move(arguments)));
}

// The pattern keeps to the real clock, as a phone's does through a pause.
Routine AndroidVibrator::PlayPattern(List<int> pattern) {
  for (int i = 0; i < pattern.Count(); ++i) {
    const int milliseconds = std::max(pattern[i], 0);
    // Even entries vibrate and odd ones are pauses: {100, 50, 200} buzzes for 100 ms, rests for 50
    // and buzzes for 200. Negative entries count as 0.
    if (i % 2 == 0) VibrateForGivenDuration(milliseconds);
    co_await RealSeconds(milliseconds / 1000.0f);
  }
}

void AndroidVibrator::VibrateIfAllowed(int milliseconds) {
  // With no stored setting the default of 1 allows vibration.
  if (Prefs::Store().GetInt(PrefKeys::Vibration, 1) == 1) VibrateForGivenDuration(milliseconds);
}

}  // namespace zelmar
