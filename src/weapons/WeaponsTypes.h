#pragma once

namespace zelmar {

void RegisterWeaponsTypes();

}  // namespace zelmar
