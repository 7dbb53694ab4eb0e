#pragma once

namespace zelmar {

/// The player's handle, controls and cameras.
void RegisterPlayerTypes();

}  // namespace zelmar
