#pragma once

#include <cstdint>

namespace zelmar {

/// How much memory the process has allocated and not yet freed.
std::int64_t HeapBytesInUse();

}  // namespace zelmar
