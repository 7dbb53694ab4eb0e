#pragma once

#include <string_view>

#include "engine/math/Vector.h"

namespace zelmar {

// What a test sees of the route or the tracker on the object of that name. Kept apart from the tests, whose
// engine headers bring in another type of the route's name.
float RouteLength(std::string_view route);
Vec3 RoutePosition(std::string_view route, float distance);
Vec3 RouteDirection(std::string_view route, float distance);
Vec3 ProgressPosition(std::string_view tracker);

}  // namespace zelmar
