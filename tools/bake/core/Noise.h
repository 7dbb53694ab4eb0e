#pragma once

#include <glm/glm.hpp>

namespace zelmar {

/// Layers of noise, each twice as fine as the one before. All of them repeat over the unit square.
struct Octaves {
  /// Features of the coarsest layer across the square.
  glm::ivec2 cells{4};
  int count = 4;
  int seed = 0;
  /// The strength of a layer relative to the one before.
  float gain = 0.5f;
};

/// Distances, in cells, to the closest of some scattered points, and a value in [0, 1) of the closest.
struct CellSample {
  float nearest = 0;
  float second = 0;
  float value = 0;
};

/// An even spread over [0, 1), unrelated between neighbours.
float WhiteNoise(glm::ivec2 point, int seed);
/// Rolling noise within [0, 1], centred on a half.
float FractalNoise(glm::vec2 point, const Octaves& octaves);
/// Noise within [0, 1] whose heights are sharp crests.
float RidgedNoise(glm::vec2 point, const Octaves& octaves);
CellSample CellularNoise(glm::vec2 point, glm::ivec2 cells, int seed);

}  // namespace zelmar
