/*
 * Makes gradient and cellular noise that repeats over the unit square, so pictures made from it
 * tile. Cell numbers are wrapped before they are hashed, and the hash then picks a direction, an
 * offset or a random value. Fractal and ridged noise average layers of gradient noise, while
 * cellular noise measures distances to one random point per cell.
 */
#include "bake/core/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zelmar {
namespace {

constexpr int kMaxOctaves = 12;
constexpr int kDirectionCount = 32;

const auto kDirections = [] {
  std::array<glm::vec2, kDirectionCount> directions;
  for (int index = 0; index < kDirectionCount; ++index) {
    const float angle = (index + 0.5f) * 2 * std::numbers::pi_v<float> / kDirectionCount;
    // With directions of length 1 a layer would stay within about 0.707; the square root of two
    // stretches that to 1.
    directions[index] = std::numbers::sqrt2_v<float> * glm::vec2(std::cos(angle), std::sin(angle));
  }
  return directions;
}();

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  // Without the + 1, cell (0, 0) with seed 0 would hash to 0.
  uint32_t bits = x * 0x9E3779B1u + y * 0x85EBCA77u + (seed + 1) * 0xC2B2AE3Du;
  bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
  bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
  return bits ^ (bits >> 16);
}

// The % operator keeps the sign of its left side: with 4 cells, -1 stays -1 and becomes 3 once 4
// is added.
glm::ivec2 Wrap(glm::ivec2 cell, glm::ivec2 cells) { return (cell % cells + cells) % cells; }

/// One layer, within [-1, 1].
float GradientNoise(glm::vec2 point, glm::ivec2 cells, int seed) {
  // Layers are shifted against each other, or their lattices would line up and show.
  const glm::vec2 scaled = point * glm::vec2(cells) + glm::vec2(0.37f, 0.61f) * static_cast<float>(seed % 7);
  const glm::vec2 corner = glm::floor(scaled);
  const glm::vec2 inside = scaled - corner;
  const glm::ivec2 low = Wrap(corner, cells);
  const glm::ivec2 high = (low + 1) % cells;
  const auto slope = [&](int x, int y, glm::vec2 offset) {
    return glm::dot(kDirections[Hash(x, y, seed) % kDirectionCount], inside - offset);
  };
  // Slope and curvature of this curve are both 0 at 0 and at 1, so neighbouring cells join without
  // a crease.
  const glm::vec2 ease = inside * inside * inside * (inside * (inside * 6.0f - 15.0f) + 10.0f);
  return glm::mix(glm::mix(slope(low.x, low.y, {0, 0}), slope(high.x, low.y, {1, 0}), ease.x),
                  glm::mix(slope(low.x, high.y, {0, 1}), slope(high.x, high.y, {1, 1}), ease.x), ease.y);
}

template <typename Shape>
float AverageOfOctaves(glm::vec2 point, const Octaves& octaves, Shape shape) {
  float sum = 0;
  float weights = 0;
  float weight = 1;
  for (int octave = 0; octave < std::clamp(octaves.count, 1, kMaxOctaves); ++octave) {
    // Doubling keeps the cell counts whole, so finer layers still tile. Octave numbers stay below
    // 12, so two different seeds never share a layer's seed.
    sum += weight * shape(GradientNoise(point, octaves.cells << octave, octaves.seed * kMaxOctaves + octave));
    weights += weight;
    weight *= octaves.gain;
  }
  return sum / weights;
}

}  // namespace

// A float holds 24 bits exactly, so the result stays below 1; all 32 bits could round up to it.
float WhiteNoise(glm::ivec2 point, int seed) { return (Hash(point.x, point.y, seed) >> 8) * 0x1p-24f; }

float FractalNoise(glm::vec2 point, const Octaves& octaves) {
  // Averaged layers seldom come near their limits; this spreads them over most of the range.
  constexpr float kContrast = 0.8f;
  const float average = AverageOfOctaves(point, octaves, [](float noise) { return noise; });
  return std::clamp(0.5f + kContrast * average, 0.0f, 1.0f);
}

float RidgedNoise(glm::vec2 point, const Octaves& octaves) {
  return AverageOfOctaves(point, octaves, [](float noise) {
    // Crests lie where a layer crosses zero: a noise of 0 gives 1, and 0.5 gives 0.25.
    const float crest = 1 - std::abs(noise);
    return crest * crest;
  });
}

CellSample CellularNoise(glm::vec2 point, glm::ivec2 cells, int seed) {
  const glm::vec2 scaled = point * glm::vec2(cells);
  // The point in the sample's own cell is at most 1.42 away, so the 2 in nearest is sure to be
  // replaced.
  CellSample sample{.nearest = 2, .second = 2};
  for (int neighbour = 0; neighbour < 9; ++neighbour) {
    const glm::ivec2 cell = glm::ivec2(glm::floor(scaled)) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
    const glm::ivec2 wrapped = Wrap(cell, cells);
    const glm::vec2 jitter(WhiteNoise(wrapped, seed * 3), WhiteNoise(wrapped, seed * 3 + 1));
    // The offset comes from the wrapped cell but the distance from the unwrapped one, so the
    // pattern repeats while points across the border still count as near.
    const float distance = glm::distance(scaled, glm::vec2(cell) + jitter);
    if (distance < sample.nearest) {
      sample = {distance, sample.nearest, WhiteNoise(wrapped, seed * 3 + 2)};
    } else {
      sample.second = std::min(sample.second, distance);
    }
  }
  return sample;
}

}  // namespace zelmar
