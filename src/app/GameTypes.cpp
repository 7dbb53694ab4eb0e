#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "services/ServicesTypes.h"
#include "weapons/WeaponsTypes.h"

namespace zelmar {

void RegisterGameTypes() {
  RegisterFrameworkTypes();
  RegisterServicesTypes();
  RegisterWeaponsTypes();
}

}  // namespace zelmar
