/*
 * Turns a row of knots into a strip of quads, with two vertices to a knot set apart at right
 * angles to the line of sight. `AddStrip` writes straight into the material's batch and keeps
 * nothing between calls, while `Widened` grows the bounds of the middle line to cover the strip's
 * width.
 */
#include "engine/effects/Ribbon.h"

#include "engine/effects/Visibility.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/DrawList.h"

namespace zelmar {
namespace {

/// A thinner strip breaks up between the pixels, so it is drawn this wide and fainter.
constexpr float kThinnestPixels = 2;

}  // namespace

void Ribbon::Describe(TypeInfo<Ribbon>& type) {
  type.Order(kEngineOrder)
      .Field("material", &Ribbon::material)
      .Field("width", &Ribbon::width)
      .Field("color", &Ribbon::color)
      .Field("widthAlong", &Ribbon::widthAlong)
      .Field("colorAlong", &Ribbon::colorAlong)
      .Field("tileLength", &Ribbon::tileLength)
      .Field("minPixels", &Ribbon::minPixels);
}

Bounds Ribbon::Widened(const Bounds& middleLine) const {
  if (middleLine.IsEmpty()) return {};
  float widest = 0;
  for (const Curve::Key& key : widthAlong.Keys()) widest = std::max(widest, key.value * width);
  return {middleLine.min - widest / 2, middleLine.max + widest / 2};
}

void Ribbon::AddStrip(std::span<const Knot> knots, DrawList& list) const {
  if (!material || knots.size() < 2) return;
  const View& view = list.GetView();
  Mesh& batch = list.Batch(*material);

  Vec3 side;
  for (std::size_t i = 0; i < knots.size(); ++i) {
    const Knot& knot = knots[i];
    // Taken from the knot before to the knot after, which smooths corners; an end knot has only
    // one neighbour to go by.
    const Vec3 tangent =
        knots[std::min(i + 1, knots.size() - 1)].position - knots[i == 0 ? 0 : i - 1].position;
    const Vec3 across = Normalized(Cross(Normalized(tangent), SightLine(view, knot.position)));
    // Where the strip points at the camera the cross product flips, which would twist it.
    if (across != Vec3(0)) side = across * Sign(Dot(across, side));

    const float pixel = PixelWidthAt(view, knot.position);
    const float wanted = std::max(width * widthAlong.Evaluate(knot.along), minPixels * pixel);
    const float drawn = std::max({wanted, kThinnestPixels * pixel, kTinyLength});
    Color shade = color * colorAlong.Evaluate(knot.along);
    // A strip that should be half a pixel wide is drawn 2 wide at a quarter of its alpha.
    shade.a *= knot.opacity * NearFade(view, knot.position, drawn) * wanted / drawn;

    const float u = tileLength > 0 ? knot.distance / tileLength : 1 - knot.along;
    const Mesh::Index edge = batch.AddVertex(knot.position - side * (drawn / 2), shade, {u, 0});
    batch.AddVertex(knot.position + side * (drawn / 2), shade, {u, 1});
    // The previous knot's pair sits just before this one, so nothing else may add vertices to the
    // batch inside the loop.
    if (i > 0) batch.AddQuad(edge - 2, edge - 1, edge + 1, edge);
  }
}

}  // namespace zelmar
