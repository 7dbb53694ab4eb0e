/*
 * Measures how much of the surrounding light reaches a point, using height maps of the model drawn
 * from directions spread over a whole sphere. Each ShadowMap keeps the surface nearest its light,
 * and Occlusion weighs the maps' answers by how squarely the surface faces each light. With a
 * strength of zero no maps are drawn and every point counts as fully lit.
 */
#include "bake/models/paint/Shadows.h"

#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/Raster.h"

namespace zelmar {
namespace {

constexpr int kDirections = 64;
constexpr int kOcclusionMapSize = 384;
constexpr float kGoldenAngle = 2.39996323f;
/// Keeps a surface from shadowing itself.
constexpr float kLiftPixels = 1.2f;
/// Hidden paint gets no darker than a corner, or it would stain its neighbours when the skin is shrunk.
constexpr float kDeepestShade = 0.65f;

}  // namespace

ShadowMap::ShadowMap(const Model& model, int level, glm::vec3 towardLight, int size)
    : m_TowardLight(glm::normalize(towardLight)),
      m_Size(size),
      m_PixelSize(model.bounds.Diagonal() / size),
      m_Heights(size * size, std::numeric_limits<float>::lowest()) {
  // Read from right to left: into the light's frame, from metres to pixels, then the model's
  // centre to the middle of the map. Heights are scaled too, so they are in pixels. A map as wide
  // as the diagonal holds the model from any direction.
  m_ToMap = glm::scale(glm::translate(glm::mat4(1), {size / 2, size / 2, 0}), glm::vec3(1 / m_PixelSize)) *
            glm::inverse(FrameToward(model.bounds.Centre(), towardLight));
  for (const Piece& piece : model.levels[level]) {
    if (model.IsStowed(piece) || model.MaterialOf(piece).IsClear()) continue;
    for (const Triangle& triangle : piece.mesh) {
      const auto project = [&](int i) { return glm::vec3(m_ToMap * glm::vec4(triangle[i].position, 1)); };
      const glm::vec3 a = project(0), b = project(1), c = project(2);
      Rasterise({a, b, c}, glm::ivec2(size), [&](int x, int y, glm::vec3 weights) {
        float& height = m_Heights[y * size + x];
        height = std::max(height, glm::dot(weights, {a.z, b.z, c.z}));
      });
    }
  }
}

bool ShadowMap::IsLit(glm::vec3 position, glm::vec3 normal) const {
  const glm::vec3 point = m_ToMap * glm::vec4(position + normal * (kLiftPixels * m_PixelSize), 1);
  const glm::ivec2 pixel = glm::clamp(glm::ivec2(point), 0, m_Size - 1);
  // Pixels that no piece covers keep the lowest float and so count as lit.
  return point.z + 0.5f >= m_Heights[pixel.y * m_Size + pixel.x];
}

Occlusion::Occlusion(const Model& model, int level) : m_Strength(model.blueprint.occlusion) {
  if (m_Strength <= 0) return;
  for (int i = 0; i < kDirections; ++i) {
    // Equal steps in height cut the sphere into bands of equal area, from 0.984 down to -0.984,
    // and the golden angle keeps neighbouring directions apart.
    const float y = 1 - (2 * i + 1.0f) / kDirections;
    const float radius = std::sqrt(1 - y * y);
    const glm::vec3 direction{radius * std::cos(i * kGoldenAngle), y, radius * std::sin(i * kGoldenAngle)};
    m_Maps.emplace_back(model, level, direction, kOcclusionMapSize);
  }
}

float Occlusion::Light(glm::vec3 position, glm::vec3 normal) const {
  // The tiny start value avoids dividing by zero when there are no maps.
  float all = 1e-6f, blocked = 0;
  for (const ShadowMap& map : m_Maps) {
    const float facing = glm::dot(normal, map.TowardLight());
    if (facing <= 0) continue;
    all += facing;
    if (!map.IsLit(position, normal)) blocked += facing;
  }
  // At strength 1 a fully blocked point still keeps 0.35 of its light.
  return 1 - m_Strength * std::min(blocked / all, kDeepestShade);
}

// A corner is often buried in another shape, so its light is measured a little way into each of its faces.
void Occlusion::Shade(Mesh& mesh) const {
  // Triangles that share a position and normal share one average, which leaves no jump between
  // them. A hard edge has differing normals and keeps separate values.
  const auto keyOf = [](const Vertex& vertex) {
    const glm::vec3 p = vertex.position, n = vertex.normal;
    return std::array{p.x, p.y, p.z, n.x, n.y, n.z};
  };
  struct Samples {
    float sum = 0;
    int count = 0;
  };
  std::map<std::array<float, 6>, Samples> corners;
  for (const Triangle& triangle : mesh) {
    const glm::vec3 centre = Interpolate(triangle, glm::vec3(1 / 3.0f)).position;
    for (const Vertex& vertex : triangle) {
      Samples& samples = corners[keyOf(vertex)];
      samples.sum += Light(glm::mix(vertex.position, centre, 0.5f), vertex.normal);
      ++samples.count;
    }
  }
  // Needs a second pass, as an average is complete only after all triangles are sampled. The
  // factor multiplies the colour, so shading a mesh twice darkens it twice.
  for (Triangle& triangle : mesh) {
    for (Vertex& vertex : triangle) {
      const Samples& samples = corners[keyOf(vertex)];
      vertex.color *= samples.sum / samples.count;
    }
  }
}

}  // namespace zelmar
