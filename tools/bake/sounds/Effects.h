#pragma once

#include "bake/sounds/Signal.h"

namespace zelmar {

/// Applies one entry of a layer's `effects`, such as `{ "lowpass", cutoff = 800 }`.
void ApplyEffect(const Recipe& effect, const Timeline& timeline, Signal& signal);

}  // namespace zelmar
