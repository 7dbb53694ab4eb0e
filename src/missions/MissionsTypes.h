#pragma once

namespace zelmar {

void RegisterMissionsTypes();

}  // namespace zelmar
