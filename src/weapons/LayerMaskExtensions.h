#pragma once

#include "engine/scene/Layers.h"

namespace zelmar {

/// The one layer test of weapons and damage.
struct LayerMaskExtensions {
  /// A layer beyond the 32 bits wraps round, as a shift of a 32-bit mask does.
  static constexpr bool Contains(LayerMask mask, int layer) {
    return (mask.bits >> (static_cast<unsigned>(layer) & 31u) & 1u) != 0;
  }
};

}  // namespace zelmar
