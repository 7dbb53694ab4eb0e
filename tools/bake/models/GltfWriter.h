#pragma once

#include <string>

#include "bake/models/Model.h"

namespace zelmar {

/// The model as a binary glTF file, whose painted materials refer to the picture at `skinUri`.
std::string EncodeGlb(const Model& model, const std::string& skinUri);

}  // namespace zelmar
