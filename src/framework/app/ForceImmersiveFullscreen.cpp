/*
 * Asks the device for immersive mode at start and at each gain of focus; a loss of focus changes
 * nothing.
 */
#include "framework/app/ForceImmersiveFullscreen.h"

#include "engine/Engine.h"
#include "platform/Device.h"

namespace zelmar {

namespace {
void ApplyImmersiveMode() { ThisDevice().SetImmersive(true); }
}  // namespace

void ForceImmersiveFullscreen::OnStart() { ApplyImmersiveMode(); }

void ForceImmersiveFullscreen::OnFocusChanged(bool focused) {
  if (focused) ApplyImmersiveMode();
}

}  // namespace zelmar
