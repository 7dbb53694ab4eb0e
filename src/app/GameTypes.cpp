#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "weapons/WeaponsTypes.h"

namespace zelmar {

void RegisterGameTypes() {
  RegisterFrameworkTypes();
  RegisterWeaponsTypes();
}

}  // namespace zelmar
