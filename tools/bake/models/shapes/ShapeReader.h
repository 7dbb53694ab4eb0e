#pragma once

#include "bake/models/Blueprint.h"

namespace zelmar {

// Reads a shape into whatever type `PlacedShape::shape` is declared with.
decltype(PlacedShape::shape) ReadShape(const Recipe& recipe);

}  // namespace zelmar
