#pragma once

#include "bake/core/Job.h"

namespace zelmar {

/// Bakes a model description to binary glTF. Its skins and thumbnails go into the `pictures` folder of the
/// same tree of assets.
void BakeModel(Job& job);

}  // namespace zelmar
