#pragma once

#include "bake/models/Model.h"

namespace zelmar {

/// Drops the triangles that lie wholly inside another solid shape of the same part, where nobody can see
/// them.
void RemoveBuriedFaces(Model& model, int level);

}  // namespace zelmar
