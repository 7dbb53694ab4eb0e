#pragma once

#include "bake/sounds/Signal.h"

namespace zelmar {

/// The oscillator or noise that a layer's `wave` names. In a loop, pitches bend to whole cycles.
Samples Generate(const Recipe& layer, const Timeline& timeline, int seed);

/// A layer's `say`, spoken by its `voice`, without the silence around it.
Samples Speak(const Recipe& layer, int rate);

}  // namespace zelmar
