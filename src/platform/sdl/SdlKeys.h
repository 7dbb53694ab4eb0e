#pragma once

#include <SDL.h>

#include "platform/Key.h"

namespace zelmar {

/// Key::None for those the game has no name for.
Key KeyOf(SDL_Scancode scancode);
Key KeyOf(SDL_GameControllerButton button);

}  // namespace zelmar
