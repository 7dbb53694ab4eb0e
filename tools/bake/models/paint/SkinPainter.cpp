/*
 * Paints skins in two stages. The constructor surveys the charts into a list of texels with
 * position, light, seam and weathering, and works out which texels each decal covers; Paint then
 * only has to colour those texels for one livery. Runs and covers refer to texels by index, so the
 * list must be complete before they are made. A separate table, m_Sources, names the texel that
 * each pixel of the skin shows, or -1 for none, so several pixels can share one.
 */
#include "bake/models/paint/SkinPainter.h"

#include <algorithm>
#include <cmath>

#include "bake/core/Noise.h"
#include "bake/models/Raster.h"
#include "bake/models/paint/Camouflage.h"

namespace zelmar {
namespace {

/// Faces turned further away than this are left off a chart and take no decal.
constexpr float kLeastFacing = 0.12f;
constexpr float kSeamHalfWidthPixels = 0.95f;
constexpr float kMissingSeamShare = 0.3f;
constexpr size_t kTexelsPerRun = 128;
/// How far a face looks down where the camouflage starts to fade, and where it is gone. A canted fin keeps
/// it.
constexpr float kSideSlope = 0.54f;
constexpr float kUndersideSlope = 0.7f;
/// In the order of the views.
constexpr std::array<glm::vec3, 6> kTowardViewer{
    {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

/// The nearest point of a shape under one pixel of its chart.
struct Hit {
  Vertex point;
  /// Plates crossed from one pixel to the next.
  glm::vec2 plateRate{0};
  float height = std::numeric_limits<float>::lowest();

  bool Exists() const { return height > std::numeric_limits<float>::lowest(); }
};

glm::vec2 PlateRate(const Triangle& triangle, const std::array<glm::vec2, 3>& pixels) {
  // Dividing the plate edges by the pixel edges gives the change in plate coordinates for one
  // pixel across and one down; the lengths are then taken per plate axis. A plate that spans 10
  // pixels has a rate of 0.1. A triangle with no area in pixels has no usable rate, but Rasterise
  // skips it.
  const glm::mat2 perPixel =
      glm::mat2(triangle[1].plate - triangle[0].plate, triangle[2].plate - triangle[0].plate) *
      glm::inverse(glm::mat2(pixels[1] - pixels[0], pixels[2] - pixels[0]));
  return glm::sqrt(perPixel[0] * perPixel[0] + perPixel[1] * perPixel[1]);
}

std::vector<Hit> Project(const Model& model, const Atlas::Chart& chart) {
  const bool plated = !std::holds_alternative<Extrusion>(model.blueprint.shapes[chart.shape].shape);
  std::vector<Hit> hits(chart.size.x * chart.size.y);
  for (const Piece& piece : model.levels[0]) {
    if (piece.shape != chart.shape) continue;
    // Taken by value, because an extrusion's plate coordinates are replaced below.
    for (Triangle triangle : piece.mesh) {
      if (glm::dot(FaceNormal(triangle), chart.facing) < kLeastFacing) continue;
      std::array<glm::vec2, 3> pixels;
      for (int i = 0; i < 3; ++i) {
        pixels[i] = chart.Locate(triangle[i].position);
        if (!plated)
          triangle[i].plate =
              Across(chart.facing, triangle[i].position) / model.blueprint.paint.plateSize + 0.5f;
      }
      const glm::vec2 rate = PlateRate(triangle, pixels);
      Rasterise(pixels, chart.size, [&](int x, int y, glm::vec3 weights) {
        const Vertex point = Interpolate(triangle, weights);
        const float height = glm::dot(point.position, chart.facing);
        // The surface furthest out toward the chart's side wins, whatever the order of the
        // triangles.
        if (Hit& hit = hits[y * chart.size.x + x]; height > hit.height) hit = {point, rate, height};
      });
    }
  }
  return hits;
}

/// From 0 to 1 in the middle of a seam. Some seams are left out, so that plates differ in size; never those
/// of the first plate, which is all that a control surface has.
float Seam(const Hit& hit) {
  float seam = 0;
  for (int axis = 0; axis < 2; ++axis) {
    glm::ivec2 edge = glm::floor(hit.point.plate);
    const bool first = edge == glm::ivec2(0);
    // The nearest whole number along this axis is the seam, while the other axis keeps its plate
    // number. A seam is therefore left out one plate's length at a time, and both plates beside it
    // agree.
    edge[axis] = std::lround(hit.point.plate[axis]);
    if (!first && WhiteNoise(edge, axis) < kMissingSeamShare) continue;
    // Plate 2.95 at a rate of 0.1 is half a pixel from seam 3. That gives 1 - 0.5 / 0.95, about
    // 0.47, and crowding lowers it to 0.46. Once plates are down to 4 pixels, a rate of 0.25,
    // seams vanish instead of merging into a dark smear.
    const float pixels = std::abs(hit.point.plate[axis] - edge[axis]) / std::max(hit.plateRate[axis], 1e-6f);
    const float crowding = glm::smoothstep(0.08f, 0.25f, hit.plateRate[axis]);
    seam = std::max(seam, (1 - pixels / kSeamHalfWidthPixels) * (1 - crowding));
  }
  return seam;
}

/// Streaks run back along the airflow.
float Weathering(const Vertex& point, float modelSize) {
  const glm::vec3 p = point.position / modelSize;
  const float plate = WhiteNoise(glm::floor(point.plate), 7) - 0.5f;
  const float fading = SolidNoise(p * 17.0f) - 0.5f;
  // The noise changes far more slowly along z than across it, which draws it out into streaks
  // about 14 times as long as they are wide. Squaring the product leaves only the strongest ones
  // visible.
  const float streaks = SolidNoise(p * glm::vec3(150, 150, 11)) * SolidNoise(p * 23.0f + 9.0f);
  return 0.065f * plate + 0.07f * fading + 0.02f - 0.16f * streaks * streaks;
}

/// In metres; negative inside.
float DistanceOutside(const Decal& decal, glm::vec2 point) {
  const std::vector<glm::vec2>& points = decal.points;
  const bool filled = decal.width == 0;
  float distance = glm::distance(point, points[0]);
  bool inside = false;
  // An outline starts with the run from its last point back to its first, which closes it. A line
  // skips that run, and one with a single point has no runs at all, which makes it a dot as wide
  // as the decal's width.
  for (size_t i = filled ? 0 : 1; i < points.size(); ++i) {
    const glm::vec2 from = points[(i + points.size() - 1) % points.size()], to = points[i], run = to - from;
    const float along = glm::dot(point - from, run) / std::max(glm::dot(run, run), 1e-9f);
    distance = std::min(distance, glm::distance(point, from + run * std::clamp(along, 0.0f, 1.0f)));
    // Each run crossed on the way toward greater x flips the answer, so an odd count means inside.
    // The test on y also rules out level runs, for which the division would be by zero.
    if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + run.x * (point.y - from.y) / run.y)
      inside = !inside;
  }
  if (!filled) return distance - decal.width / 2;
  return inside ? -distance : distance;
}

std::optional<glm::vec4> ColorOf(const Decal& decal, const Livery& livery) {
  // Alpha is set to 1 because ReadDecals has already put it into the opacity.
  if (const auto own = ParseHexColor(decal.color)) return glm::vec4(glm::vec3(*own), 1);
  const auto named = livery.colors.find(decal.color);
  if (named == livery.colors.end()) return std::nullopt;
  return named->second;
}

}  // namespace

SkinPainter::SkinPainter(const Model& model, const Atlas& atlas, const Occlusion& occlusion)
    : m_Scheme(model.blueprint.paint), m_Sources(m_Scheme.size * m_Scheme.size, -1) {
  for (const Atlas::Chart& chart : atlas.Charts()) SurveyChart(model, chart, occlusion);
  // Each run is the box around 128 neighbouring texels, grown by their size, so that CoverOf can
  // pass over them together. The extra run takes the remainder: 300 texels need three.
  m_Runs.resize(m_Texels.size() / kTexelsPerRun + 1);
  for (size_t i = 0; i < m_Texels.size(); ++i) {
    m_Runs[i / kTexelsPerRun].Add(m_Texels[i].position - m_Texels[i].size);
    m_Runs[i / kTexelsPerRun].Add(m_Texels[i].position + m_Texels[i].size);
  }
  for (const Decal& decal : m_Scheme.decals) {
    m_Covers.push_back(CoverOf(decal, model));
    if (!decal.seamless) continue;
    // The share includes the decal's opacity, so a half transparent seamless decal only halves the
    // seams.
    for (const auto [texel, share] : m_Covers.back()) m_Texels[texel].seam *= 1 - share;
  }
}

void SkinPainter::SurveyChart(const Model& model, const Atlas::Chart& chart, const Occlusion& occlusion) {
  const std::vector<Hit> hits = Project(model, chart);
  std::vector<int> texelAt(hits.size(), -1);
  for (size_t i = 0; i < hits.size(); ++i) {
    if (!hits[i].Exists()) continue;
    const Vertex& point = hits[i].point;
    texelAt[i] = m_Texels.size();
    m_Texels.push_back({point.position, point.normal, 1 / chart.pixelsPerMetre, chart.shape,
                        occlusion.Light(point.position, point.normal), Seam(hits[i]),
                        Weathering(point, model.bounds.Diagonal())});
  }
  if (std::ranges::none_of(hits, &Hit::Exists)) {
    // A sliver that slips between the pixels' centres takes the paint of the chart before it.
    texelAt[0] = static_cast<int>(m_Texels.size()) - 1;
  }
  SpreadIntoGaps(chart, std::move(texelAt));
}

void SkinPainter::SpreadIntoGaps(const Atlas::Chart& chart, std::vector<int> texelAt) {
  std::vector<int> reached;
  for (size_t i = 0; i < texelAt.size(); ++i) {
    if (texelAt[i] >= 0) reached.push_back(i);
  }
  // The list grows while it is walked, so the paint spreads one step at a time and each gap takes
  // the texel of a nearest hit. This also fills the margins, which keeps the background from
  // bleeding in when the skin is filtered.
  for (size_t next = 0; next < reached.size(); ++next) {
    const int index = reached[next];
    const glm::ivec2 pixel{index % chart.size.x, index / chart.size.x};
    m_Sources[(chart.corner.y + pixel.y) * m_Scheme.size + chart.corner.x + pixel.x] = texelAt[index];
    for (const glm::ivec2& step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
      // At the chart's border the step is clamped back onto the pixel itself, which is already
      // filled, so nothing leaks into a neighbouring chart.
      const glm::ivec2 beside = glm::clamp(pixel + step, glm::ivec2(0), chart.size - 1);
      const int neighbour = beside.y * chart.size.x + beside.x;
      if (texelAt[neighbour] >= 0) continue;
      texelAt[neighbour] = texelAt[index];
      reached.push_back(neighbour);
    }
  }
}

std::vector<SkinPainter::Cover> SkinPainter::CoverOf(const Decal& decal, const Model& model) const {
  const glm::vec3 towardViewer = kTowardViewer[static_cast<int>(decal.view)];
  Extent<glm::vec2> extent;
  for (const glm::vec2& point : decal.points) extent.Add(point);
  // This box must never be smaller than the decal with its soft edge, or the quick tests below
  // would cut it off. The texel's size, added in both tests, makes room for edges that are widened
  // to suit the pixels.
  const glm::vec2 centre = extent.Centre(), reach = extent.Size() / 2.0f + decal.width + decal.blur;

  const auto misses = [&](const Bounds& run) {
    const glm::vec2 gap = glm::abs(Across(towardViewer, run.Centre()) - centre);
    return glm::any(glm::greaterThan(gap, reach + Across(towardViewer, run.Size()) / 2.0f));
  };

  std::vector<Cover> covers;
  for (size_t i = 0; i < m_Texels.size(); ++i) {
    if (i % kTexelsPerRun == 0 && misses(m_Runs[i / kTexelsPerRun])) {
      // The loop's own increment then lands on the first texel of the next run.
      i += kTexelsPerRun - 1;
      continue;
    }
    const Texel& texel = m_Texels[i];
    const glm::vec2 point = Across(towardViewer, texel.position);
    if (glm::any(glm::greaterThan(glm::abs(point - centre), reach + texel.size))) continue;
    if (!decal.wraps && glm::dot(texel.normal, towardViewer) < kLeastFacing) continue;
    if (!decal.on.empty() && decal.on != model.blueprint.shapes[texel.shape].placement.tag) continue;
    // Edges blend over at least three quarters of a texel to either side. For texels of 0.02 m and
    // no blur, a point on the outline gets half the paint and one 0.015 m outside gets none.
    const float edge = std::max(decal.blur, texel.size * 0.75f);
    const float share = 1 - glm::smoothstep(-edge, edge, DistanceOutside(decal, point));
    if (share > 0) covers.push_back({static_cast<int>(i), share * decal.opacity});
  }
  return covers;
}

Image SkinPainter::Paint(const Livery& livery) const {
  std::vector<glm::vec3> colors;
  colors.reserve(m_Texels.size());
  for (const Texel& texel : m_Texels) {
    // A normal with y of -0.54 or higher gets the full pattern, -0.62 gets half and -0.7 gets only
    // the underside. Costly camouflage is skipped where it would not show.
    const float upper = glm::smoothstep(-kUndersideSlope, -kSideSlope, texel.normal.y);
    colors.push_back(upper > 0
                         ? glm::mix(livery.underside, CamouflageAt(livery, texel.position, texel.size), upper)
                         : livery.underside);
  }
  // Covers were added one per decal in the scheme's order, so the same index finds both.
  for (size_t i = 0; i < m_Covers.size(); ++i) {
    const std::optional<glm::vec4> color = ColorOf(m_Scheme.decals[i], livery);
    if (!color) continue;
    for (const auto [texel, share] : m_Covers[i])
      colors[texel] = glm::mix(colors[texel], glm::vec3(*color), share * color->a);
  }

  Image skin(m_Scheme.size, m_Scheme.size, glm::vec4(livery.base, 1));
  for (int y = 0; y < m_Scheme.size; ++y) {
    for (int x = 0; x < m_Scheme.size; ++x) {
      if (x < Atlas::kSwatchSize && y < Atlas::kSwatchSize) skin.At(x, y) = glm::vec4(1);
      const int source = m_Sources[y * m_Scheme.size + x];
      if (source < 0) continue;
      const Texel& texel = m_Texels[source];
      // With light 1, a full seam at 0.3 and weathering of -0.1 at wear 1, the paint keeps 0.7 *
      // 0.9 = 0.63 of its colour.
      const float shade =
          texel.light * (1 - m_Scheme.seams * texel.seam) * (1 + livery.wear * texel.weathering);
      skin.At(x, y) = glm::vec4(colors[source] * shade, 1);
    }
  }
  return skin;
}

}  // namespace zelmar
