/*
 * Works out a livery's colour at a point in space by laying its camouflage colours over the base,
 * one after another, wherever a noise field rises above the layer's threshold. The fields depend
 * on position and not on a chart, so the pattern runs on across the borders between charts. No
 * state is kept between calls.
 */
#include "bake/models/paint/Camouflage.h"

#include <cmath>
#include <cstdint>

namespace zelmar {
namespace {

/// Turns the noise off the model's axes, where its grid would show.
constexpr glm::mat3 kSkew{0.80f, 0.36f, -0.48f, 0, 0.80f, 0.60f, 0.60f, -0.48f, 0.64f};
constexpr float kBlocksPerPatch = 9;

// Hashes a cell to a value from 0 to just under 1. Unsigned arithmetic lets negative cells wrap,
// and the shift leaves 24 bits, which a float holds exactly.
float Scatter(glm::ivec3 cell) {
  uint32_t bits =
      uint32_t(cell.x) * 0x8DA6B343u ^ uint32_t(cell.y) * 0xD8163841u ^ uint32_t(cell.z) * 0xCB1AB31Fu;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  return (bits >> 8) / 16777216.0f;
}

float Clouds(glm::vec3 point) {
  point = kSkew * point;
  return 0.72f * SolidNoise(point) + 0.28f * SolidNoise(kSkew * point * 2.7f);
}

/// Space cut by slanting planes into shards, each with one value.
float Shards(glm::vec3 p) {
  const glm::vec3 cuts{0.9f * p.x + 0.5f * p.y + 0.55f * p.z, -0.75f * p.x + 0.6f * p.y + 0.5f * p.z + 0.3f,
                       0.15f * p.x - 0.8f * p.y + 0.45f * p.z + 0.6f};
  return Scatter(glm::floor(cuts));
}

/// Above a half where a layer of the pattern is painted.
float Field(Livery::Pattern pattern, glm::vec3 point, int layer) {
  const glm::vec3 shift = glm::vec3(17.3f, 5.9f, 11.1f) * float(layer + 1);
  switch (pattern) {
    case Livery::Pattern::Blotches: return Clouds(point + shift);
    case Livery::Pattern::Splinters: return Shards(point + shift);
    case Livery::Pattern::Blocks: {
      const glm::ivec3 block = glm::floor(point * kBlocksPerPatch + 0.37f);
      // Every point of a block samples the same place, which gives the block one value; the
      // scatter shifts it by up to 0.08 so that patch borders look ragged.
      return Clouds(glm::vec3(block) / kBlocksPerPatch + shift) + 0.16f * (Scatter(block + layer) - 0.5f);
    }
    case Livery::Pattern::Stripes: {
      const float along =
          point.z + 0.55f * std::abs(point.x) + 0.4f * point.y + 1.3f * Clouds(point * 1.4f + shift);
      return 0.26f + 0.17f * std::sin(along * 9) + 0.4f * SolidNoise(point * 2.0f + shift);
    }
  }
  return 0;
}

}  // namespace

float SolidNoise(glm::vec3 point) {
  const glm::ivec3 cell = glm::floor(point);
  const glm::vec3 within = point - glm::vec3(cell);
  // This curve is flat at both ends, so no creases show where cells meet.
  const glm::vec3 t = within * within * (3.0f - 2.0f * within);
  const auto row = [&](int y, int z) {
    return glm::mix(Scatter(cell + glm::ivec3(0, y, z)), Scatter(cell + glm::ivec3(1, y, z)), t.x);
  };
  return glm::mix(glm::mix(row(0, 0), row(1, 0), t.y), glm::mix(row(0, 1), row(1, 1), t.y), t.z);
}

glm::vec3 CamouflageAt(const Livery& livery, glm::vec3 position, float pixel) {
  // Half the blend, in units of the field. With scale 3, softness 0.02 and a pixel of 0.03 m it is
  // 0.01, and the first layer fades in from 0.49 to 0.51.
  const float blend = std::max(livery.softness, pixel / livery.scale) / 2;
  const auto colorAt = [&](glm::vec3 point) {
    glm::vec3 color = livery.base;
    for (size_t layer = 0; layer < livery.camouflage.size(); ++layer) {
      const float edge = 0.5f + 0.08f * layer;
      const float field = Field(livery.pattern, point / livery.scale, layer);
      color = glm::mix(color, livery.camouflage[layer], glm::smoothstep(edge - blend, edge + blend, field));
    }
    return color;
  };
  if (livery.pattern != Livery::Pattern::Splinters) return colorAt(position);

  // Shards have no slope to blend along, so their edges are sampled instead.
  glm::vec3 sum{0};
  // The four offsets add up to zero, so the average stays centred on the point.
  for (const glm::vec3& offset : {glm::vec3(3, 1, 1), {-1, -3, 3}, {-3, 3, -1}, {1, -1, -3}}) {
    sum += colorAt(position + offset * (pixel / 8));
  }
  return sum / 4.0f;
}

}  // namespace zelmar
