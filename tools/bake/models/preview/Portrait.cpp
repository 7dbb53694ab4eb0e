/*
 * Draws a model in software, without a graphics card. DrawPortrait picks the pieces of one detail
 * level, puts the clear ones last and hands them to a Studio triangle by triangle. The Studio
 * drops faces turned away, cuts off what lies too near the eye, then shades the nearest surface at
 * each sample. UseLens or Frame has to run before the first Draw, because projection reads the
 * zoom and shift they set. Develop comes last and averages the samples into final pixels.
 */
#include "bake/models/preview/Portrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/Raster.h"
#include "bake/models/paint/Shadows.h"

namespace zelmar {
namespace {

// In each direction, so a final pixel averages 2 x 2 = 4 samples.
constexpr int kSamplesAcross = 2;
// The share of the picture that the tighter dimension fills, which leaves a margin of 3% on either
// side.
constexpr float kFill = 0.94f;
constexpr float kInsideDegrees = 60;
constexpr float kDeckGazeHeight = 3;
// Triangles are cut off here, which keeps the division by depth in Project finite.
constexpr float kNearestDepth = 0.2f;
constexpr int kShadowMapSize = 1024;
constexpr glm::vec3 kSunlight{0.64f, 0.60f, 0.53f};

// Ground below, sky above, blended just around the horizon. The square root brings in the zenith
// colour early: at a height of 0.25 the sky is already halfway there.
glm::vec3 Surroundings(glm::vec3 direction) {
  constexpr glm::vec3 kGround{0.30f, 0.32f, 0.35f}, kHorizon{0.88f, 0.92f, 0.98f},
      kZenith{0.36f, 0.52f, 0.80f};
  return glm::mix(kGround, glm::mix(kHorizon, kZenith, std::sqrt(std::max(direction.y, 0.0f))),
                  glm::smoothstep(-0.15f, 0.05f, direction.y));
}

glm::vec3 Sample(const Image& image, glm::vec2 uv) {
  const glm::vec2 size(image.Width(), image.Height());
  // Pixel centres lie at halves. The upper limit keeps the right and lower neighbours inside the
  // image: with 256 pixels the point stops at 254.999, so the neighbour is 255.
  const glm::vec2 point = glm::clamp(uv * size - 0.5f, glm::vec2(0), size - 1.001f);
  const glm::ivec2 p = point;
  const glm::vec2 t = glm::fract(point);
  return glm::mix(glm::mix(image.At(p.x, p.y), image.At(p.x + 1, p.y), t.x),
                  glm::mix(image.At(p.x, p.y + 1), image.At(p.x + 1, p.y + 1), t.x), t.y);
}

glm::vec3 MarkerOrOrigin(const Model& model, const std::string& name) {
  const std::vector<ModelPart>& parts = model.blueprint.parts;
  const auto marker = std::ranges::find(parts, name, &ModelPart::name);
  return marker == parts.end() ? model.blueprint.origin : glm::vec3(marker->frame[3]);
}

// `inside` wins over `onDeck`. On deck `from` is an offset in metres, but from outside only its
// direction counts and `distance` sets how far away the eye is.
glm::vec3 EyeOf(const Model& model, const Pose& pose) {
  if (pose.inside) return MarkerOrOrigin(model, "Cockpit");
  if (pose.onDeck) return MarkerOrOrigin(model, "JetSpot") + pose.from;
  return model.bounds.Centre() + glm::normalize(pose.from) * pose.distance * model.bounds.Diagonal();
}

glm::vec3 TargetOf(const Model& model, const Pose& pose) {
  // One metre along +z, which is ahead.
  if (pose.inside) return EyeOf(model, pose) + glm::vec3(0, 0, 1);
  if (pose.onDeck) return MarkerOrOrigin(model, "JetSpot") + glm::vec3(0, kDeckGazeHeight, 0);
  return model.bounds.Centre();
}

/// A picture in the making, with several samples to each final pixel and colours multiplied by their alpha.
class Studio {
 public:
  // The initialisers build on each other, so the members must stay declared in this order: size
  // before picture, eye before view before sun. The light is given in the camera's space, so it
  // keeps its place relative to the viewer from every side. A nearness of 0 stands for infinitely
  // far.
  Studio(const Model& model, const Image* skin, const Pose& pose, glm::ivec2 size)
      : m_Skin(skin),
        m_Size(size * kSamplesAcross),
        m_Eye(EyeOf(model, pose)),
        m_View(glm::lookAtLH(m_Eye, TargetOf(model, pose), pose.up)),
        m_Sun(model, pose.level, glm::inverse(m_View) * glm::vec4(0.3f, 0.65f, -0.7f, 0), kShadowMapSize),
        m_Picture(m_Size.x, m_Size.y, glm::vec4(0)),
        m_Nearness(m_Size.x * m_Size.y, 0) {}

  void UseLens(float verticalDegrees) {
    m_Shift = glm::vec2(m_Size) / 2.0f;
    // Half the height over the tangent of half the angle: 576 rows at 60 degrees give 288 / 0.577,
    // about 499.
    m_Zoom = m_Shift.y / std::tan(glm::radians(verticalDegrees) / 2);
  }

  // Measures the pieces through Project while the zoom is still 1 and the shift 0, so it must not
  // follow another call that sets them. All vertices count, even those of faces turned away, and
  // they must lie in front of the eye.
  void Frame(std::span<const Piece* const> pieces) {
    Extent<glm::vec2> extent;
    for (const Piece* piece : pieces) {
      for (const Triangle& triangle : piece->mesh) {
        for (const Vertex& vertex : triangle) extent.Add(Project(vertex.position));
      }
    }
    const glm::vec2 fit = glm::vec2(m_Size) / extent.Size();
    // The smaller fit wins so that neither side is cropped. An extent of 0.5 by 0.2 in 960 by 576
    // samples fits 1920 and 2880 times, and the zoom becomes 0.94 * 1920.
    m_Zoom = kFill * std::min(fit.x, fit.y);
    m_Shift = glm::vec2(m_Size) / 2.0f - extent.Centre() * m_Zoom;
  }

  void Draw(const Triangle& triangle, const ModelMaterial& material) {
    if (glm::dot(FaceNormal(triangle), m_Eye - triangle[0].position) <= 0) return;
    const std::vector<Vertex> seen = PartAhead(triangle);
    // Cutting leaves three or four corners, or none, and a fan covers them all.
    for (size_t i = 2; i < seen.size(); ++i) Fill({seen[0], seen[i - 1], seen[i]}, material);
  }

  Image Develop() const {
    Image image(m_Size.x / kSamplesAcross, m_Size.y / kSamplesAcross, glm::vec4(0));
    for (int y = 0; y < m_Size.y; ++y) {
      for (int x = 0; x < m_Size.x; ++x)
        image.At(x / kSamplesAcross, y / kSamplesAcross) += m_Picture.At(x, y);
    }
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        glm::vec4& sum = image.At(x, y);
        // The sum is weighted by alpha, so dividing by it restores the plain colour and edges do
        // not darken. One opaque red sample out of four gives full red with an alpha of 0.25.
        if (sum.a > 0) sum = glm::vec4(glm::vec3(sum) / sum.a, sum.a / (kSamplesAcross * kSamplesAcross));
      }
    }
    return image;
  }

 private:
  /// The corners of what is left of a triangle in front of the lens.
  std::vector<Vertex> PartAhead(const Triangle& triangle) const {
    const auto depth = [&](int i) { return (m_View * glm::vec4(triangle[i].position, 1)).z - kNearestDepth; };
    std::vector<Vertex> corners;
    for (int i = 0; i < 3; ++i) {
      const int next = (i + 1) % 3;
      if (depth(i) >= 0) corners.push_back(triangle[i]);
      // Both ends on the same side: this edge does not cross the cutting plane.
      if ((depth(i) >= 0) == (depth(next) >= 0)) continue;
      glm::vec3 weights{0};
      // Where the depth reaches zero along the edge: from 1 to -3 that is a quarter of the way to
      // the next corner.
      weights[next] = depth(i) / (depth(i) - depth(next));
      weights[i] = 1 - weights[next];
      corners.push_back(Interpolate(triangle, weights));
    }
    return corners;
  }

  void Fill(const Triangle& triangle, const ModelMaterial& material) {
    const glm::vec3 a = Project(triangle[0].position), b = Project(triangle[1].position),
                    c = Project(triangle[2].position);
    Rasterise({a, b, c}, m_Size, [&](int x, int y, glm::vec3 weights) {
      // One over the depth is linear across the picture while texture and position are not.
      // Weighting by it, and dividing by the sum below, gives the true place on the triangle.
      weights *= glm::vec3(a.z, b.z, c.z);
      const float nearness = weights.x + weights.y + weights.z;
      float& nearest = m_Nearness[y * m_Size.x + x];
      if (nearness <= nearest) return;
      nearest = nearness;
      const glm::vec4 color = Shade(Interpolate(triangle, weights / nearness), material);
      // Lays the new colour over what is there. Both are already multiplied by alpha, so only the
      // old one is scaled.
      m_Picture.At(x, y) = color + m_Picture.At(x, y) * (1 - color.a);
    });
  }

  /// The place in the picture, and one over the depth.
  glm::vec3 Project(glm::vec3 position) const {
    const glm::vec3 seen = m_View * glm::vec4(position, 1);
    // Up is positive in view space but rows count downward, hence the minus.
    return {glm::vec2(seen.x, -seen.y) / seen.z * m_Zoom + m_Shift, 1 / seen.z};
  }

  glm::vec4 Shade(const Vertex& point, const ModelMaterial& material) const {
    glm::vec3 paint = point.color * glm::vec3(material.color);
    if (material.painted) paint *= Sample(*m_Skin, point.uv);

    const glm::vec3 toEye = glm::normalize(m_Eye - point.position);
    const glm::vec3 mirrored = glm::reflect(-toEye, point.normal);
    // In shadow both the matte light and the glint of the sun vanish; the sky's light remains.
    const glm::vec3 sun = m_Sun.IsLit(point.position, point.normal) ? kSunlight : glm::vec3(0);
    const glm::vec3 sky = glm::vec3(0.58f, 0.60f, 0.65f) * (0.95f + 0.1f * point.normal.y);
    const glm::vec3 matte = paint * (sky + sun * std::max(glm::dot(point.normal, m_Sun.TowardLight()), 0.0f));

    const float gloss = 1 - material.roughness;
    // Glossier means a smaller, sharper highlight: the exponent runs from 2 at full roughness to
    // 128 at none.
    const float glint =
        std::pow(std::max(glm::dot(mirrored, m_Sun.TowardLight()), 0.0f), std::exp2(1 + 6 * gloss));
    const float grazing = std::pow(1 - std::clamp(glm::dot(point.normal, toEye), 0.0f, 1.0f), 3.0f);
    const float sheen = gloss * gloss * (0.08f + 0.5f * grazing + 0.15f * material.metallic);
    const glm::vec3 color =
        glm::mix(matte, Surroundings(mirrored), sheen) + sun * glint * gloss * gloss + material.emissive;
    // Clamped before the alpha is multiplied in, as Fill and Develop expect.
    return glm::vec4(glm::min(color, 1.0f), 1) * material.color.a;
  }

  const Image* m_Skin;
  glm::ivec2 m_Size;
  glm::vec3 m_Eye;
  glm::mat4 m_View;
  ShadowMap m_Sun;
  Image m_Picture;
  std::vector<float> m_Nearness;
  float m_Zoom = 1;
  glm::vec2 m_Shift{0};
};

}  // namespace

Image DrawPortrait(const Model& model, const Image* skin, Pose pose, glm::ivec2 size) {
  // A model with fewer levels shows its coarsest: level 2 of a model with two becomes 1.
  pose.level = std::min<int>(pose.level, model.levels.size() - 1);
  std::vector<const Piece*> pieces;
  for (const Piece& piece : model.levels[pose.level]) {
    if (pose.showStowed || !model.IsStowed(piece)) pieces.push_back(&piece);
  }
  // Clear pieces blend with what is already in the picture, so the opaque ones must be drawn
  // first. Within both groups the order stays.
  std::ranges::stable_partition(pieces,
                                [&](const Piece* piece) { return !model.MaterialOf(*piece).IsClear(); });

  Studio studio(model, skin, pose, size);
  if (pose.inside || pose.onDeck) {
    studio.UseLens(kInsideDegrees);
  } else {
    // Fits only the pieces that will be drawn, so hidden stowed ones do not shrink the rest.
    studio.Frame(pieces);
  }
  for (const Piece* piece : pieces) {
    for (const Triangle& triangle : piece->mesh) studio.Draw(triangle, model.MaterialOf(*piece));
  }
  return studio.Develop();
}

}  // namespace zelmar
