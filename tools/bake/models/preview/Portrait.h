#pragma once

#include "bake/core/Image.h"
#include "bake/models/Model.h"

namespace zelmar {

/// How a model is looked at. From outside it is fitted to the picture.
struct Pose {
  /// From the model toward the camera.
  glm::vec3 from{-1, 0.55f, 1};
  /// The camera's distance in diagonals of the model: far away there is no perspective.
  float distance = 1.5f;
  glm::vec3 up{0, 1, 0};
  int level = 0;
  bool showStowed = false;
  /// Looks ahead from the marker "Cockpit", or from the origin, instead.
  bool inside = false;
  /// Stands `from` the marker "JetSpot", in metres, and looks at it instead.
  bool onDeck = false;
};

/// Draws a lit, smooth-edged picture of a model on a transparent ground. A model without paint needs no skin.
Image DrawPortrait(const Model& model, const Image* skin, Pose pose, glm::ivec2 size);

}  // namespace zelmar
