#pragma once

#include <span>

#include "engine/physics/detection/Touch.h"

namespace zelmar {

/// Pushes bodies out of the solid things they have sunk into, and stops them moving further in.
void SeparateBodies(std::span<const Touch> touches);

}  // namespace zelmar
