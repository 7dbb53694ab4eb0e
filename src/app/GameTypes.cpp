#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "progress/ProgressTypes.h"
#include "services/ServicesTypes.h"
#include "weapons/WeaponsTypes.h"

namespace zelmar {

void RegisterGameTypes() {
  RegisterFrameworkTypes();
  RegisterServicesTypes();
  RegisterWeaponsTypes();
  RegisterProgressTypes();
}

}  // namespace zelmar
