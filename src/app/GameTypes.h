#pragma once

namespace zelmar {

/// Lets data files name the game's components and assets.
void RegisterGameTypes();

}  // namespace zelmar
