/*
 * Builds the error for a bad list index, naming index and count.
 */
#include "engine/core/List.h"

#include <stdexcept>

#include <fmt/core.h>

namespace zelmar {

void ThrowBadIndex(std::int64_t index, std::size_t count) {
  throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace zelmar
