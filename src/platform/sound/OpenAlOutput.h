#pragma once

#include <memory>

#include "platform/sound/SoundOutput.h"

namespace zelmar {

/// The machine's default sound device, or a silent output where there is none. One at a time.
std::unique_ptr<SoundOutput> OpenDefaultSoundOutput();

}  // namespace zelmar
