#pragma once

#include "engine/math/Vector.h"

namespace zelmar {

/// As on a map: heights do not count.
inline float DistanceOnXZPlane(Vec3 a, Vec3 b) { return Length(Vec2(b.x - a.x, b.z - a.z)); }

}  // namespace zelmar
