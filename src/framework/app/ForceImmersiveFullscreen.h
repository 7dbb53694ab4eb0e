#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Hides the system's bars, and hides them again whenever the game comes back into focus.
class ForceImmersiveFullscreen : public Component {
  void OnStart() override;
  void OnFocusChanged(bool focused) override;
};

}  // namespace zelmar
