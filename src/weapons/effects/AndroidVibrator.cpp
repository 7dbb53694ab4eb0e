#include "weapons/effects/AndroidVibrator.h"

#include "engine/Engine.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "platform/Platform.h"

namespace zelmar {

void AndroidVibrator::Describe(TypeInfo<AndroidVibrator>& type) {
  type.Operation("VibrateForGivenDuration", &AndroidVibrator::VibrateForGivenDuration)
      .Operation("StopVibrate", &AndroidVibrator::StopVibrate);
}

void AndroidVibrator::VibrateForGivenDuration(int milliseconds) {
  Engine::Get().GetPlatform().GetDevice().Vibrate(milliseconds / 1000.0f);
}

void AndroidVibrator::VibrateIfAllowed(int milliseconds) {
  if (Prefs::Store().GetInt(PrefKeys::Vibration, 1) == 1) VibrateForGivenDuration(milliseconds);
}

}  // namespace zelmar
