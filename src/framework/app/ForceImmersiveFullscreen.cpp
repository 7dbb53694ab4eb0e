#include "framework/app/ForceImmersiveFullscreen.h"

#include "engine/Engine.h"
#include "platform/Device.h"

namespace zelmar {

void ForceImmersiveFullscreen::OnStart() { ThisDevice().SetImmersive(true); }

void ForceImmersiveFullscreen::OnFocusChanged(bool focused) {
  if (focused) ThisDevice().SetImmersive(true);
}

}  // namespace zelmar
