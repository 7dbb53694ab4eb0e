#include "app/GameTypes.h"

namespace zelmar {

void RegisterGameTypes() {
  // One line for each of the game's folders.
}

}  // namespace zelmar
