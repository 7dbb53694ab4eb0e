#pragma once

#include "bake/core/Job.h"

namespace zelmar {

/// Bakes an SVG drawing or a Lua picture recipe to PNG.
void BakePicture(Job& job);

}  // namespace zelmar
