#include "platform/Heap.h"

#include <malloc.h>

namespace zelmar {

std::int64_t HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace zelmar
