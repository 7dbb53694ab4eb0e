#pragma once

#include "engine/routines/Routine.h"

namespace zelmar {

/// Eases the time scale to `target` over so many game seconds. A pause holds it up.
Routine LerpTimeSlow(float target, float seconds);

/// Eases the time scale down to `target` and back to full speed.
Routine DipTime(float target, float seconds);

}  // namespace zelmar
