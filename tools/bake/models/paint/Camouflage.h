#pragma once

#include "bake/models/paint/PaintScheme.h"

namespace zelmar {

/// Smooth noise through space, from 0 to 1, with features about one unit apart.
float SolidNoise(glm::vec3 point);

/// The colour of a livery's pattern at a point, whose edges are blended over `pixel` metres.
glm::vec3 CamouflageAt(const Livery& livery, glm::vec3 position, float pixel);

}  // namespace zelmar
