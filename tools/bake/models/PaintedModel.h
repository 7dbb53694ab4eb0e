#pragma once

#include <optional>

#include "bake/core/Job.h"
#include "bake/models/Model.h"
#include "bake/models/paint/SkinPainter.h"

namespace zelmar {

/// A model with its corners shaded and its skin laid out.
struct PaintedModel {
  /// Builds the model that the job's source describes, or throws.
  static PaintedModel Load(Job& job);

  Model model;
  /// Present when the model has liveries.
  std::optional<SkinPainter> painter;
};

}  // namespace zelmar
