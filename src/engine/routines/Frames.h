#pragma once

#include "engine/routines/Routine.h"

namespace zelmar {

/// Await it to let so many frames pass, paused or not. With none it does not wait at all.
inline Routine Frames(int count) {
  for (int i = 0; i < count; ++i) co_await NextFrame();
}

}  // namespace zelmar
