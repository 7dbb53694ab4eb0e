#pragma once

#include "bake/core/Job.h"

namespace zelmar {

/// Bakes a sound recipe, or each of a set of them, to 16-bit WAV.
void BakeSound(Job& job);

}  // namespace zelmar
