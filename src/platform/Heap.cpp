#include "platform/Heap.h"

#include <malloc.h>

namespace zelmar {
namespace {

/// The allocator's own starting value, kept for the whole run.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

std::int64_t HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

void HandBackLargeBlocks() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

}  // namespace zelmar
