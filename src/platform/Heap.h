#pragma once

#include <cstdint>

namespace zelmar {

/// How much memory the process has allocated and not yet freed.
std::int64_t HeapBytesInUse();

/// Has every large block, such as a decoded picture or a buffer of the graphics driver, taken from the system
/// on its own and handed back as soon as it is freed. Left to itself the allocator raises that size after
/// each large block it frees, and the memory of freed pictures then stays with the process among small
/// blocks still in use.
void HandBackLargeBlocks();

}  // namespace zelmar
