#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace zelmar {

/// The fighters in each round left to the spawner of that object. Kept apart from the tests, whose engine
/// headers bring in another type of the spawner's route's name.
std::vector<int> RoundSizes(std::string_view spawner);
/// A point where that spawner would launch a fighter, within `radius`.
Vec3 SpawnPoint(std::string_view spawner, float radius);

}  // namespace zelmar
