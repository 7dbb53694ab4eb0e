/*
 * Turns a rounded, cut or slanted figure into a mesh of nested rings. `AddTo` takes the corner
 * points from `Contour`, hands them to a `RingBuilder` and adds rings from the outermost inward,
 * each joined to the one before, so that glow, soft edge, outline and body are colour changes
 * between neighbouring rings. The last ring is filled unless the figure is hollow. Both the
 * offsets and the filling rely on the contour being clockwise and convex.
 */
#include "engine/ui/graphics/Shape.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

/// How far a straight piece may stray from the arc that it stands for.
constexpr float kArcErrorPixels = 0.2f;
constexpr int kMostArcPieces = 24;
/// What is left of a glow a third of the way out.
constexpr float kGlowShoulder = 0.35f;

// Pieces for a quarter turn. The radius is in pixels, so a figure drawn larger gets more: 10
// pixels give 0.785 * 5 = 3.93, hence 4. Zero still gives 1, since `Contour` divides by the
// result.
int ArcPieces(float radiusPixels) {
  return Clamp(CeilToInt(kPi / 4 * std::sqrt(radiusPixels / (2 * kArcErrorPixels))), 1, kMostArcPieces);
}

/// Adds copies of a contour, each moved outward by some distance, and joins each to the one before.
class RingBuilder {
 public:
  RingBuilder(UiMesh& mesh, std::vector<Vec2> contour) : m_Mesh(mesh), m_Points(std::move(contour)) {
    for (int i = 0; i < Count(); ++i) {
      const Vec2 before = EdgeNormal((i + Count() - 1) % Count()), after = EdgeNormal(i);
      // Shifts both neighbouring edges by the full distance: normals (-1, 0) and (0, 1) give (-1,
      // 1). The lower bound limits the spike at a very sharp corner.
      m_Mitres.push_back((before + after) / std::max(1 + Dot(before, after), 0.25f));
    }
  }

  template <std::invocable<Vec2> Paint>
  void Add(float outward, Paint paint) {
    const int ring = m_Mesh.VertexCount();
    for (int i = 0; i < Count(); ++i) {
      const Vec2 position = m_Points[i] + m_Mitres[i] * outward;
      m_Mesh.AddVertex({position, paint(position)});
    }
    for (int i = 0; m_Last && i < Count(); ++i) {
      const int next = (i + 1) % Count();
      m_Mesh.AddTriangle(*m_Last + i, *m_Last + next, ring + next);
      m_Mesh.AddTriangle(*m_Last + i, ring + next, ring + i);
    }
    m_Last = ring;
  }

  void Add(float outward, Color color) {
    Add(outward, [color](Vec2) { return color; });
  }

  // A fan from the ring's first point. Needs an earlier `Add`.
  void FillLast() {
    for (int i = 2; i < Count(); ++i) m_Mesh.AddTriangle(*m_Last, *m_Last + i - 1, *m_Last + i);
  }

 private:
  int Count() const { return static_cast<int>(m_Points.size()); }

  Vec2 EdgeNormal(int from) const {
    const Vec2 along = Normalized(m_Points[(from + 1) % Count()] - m_Points[from]);
    return {-along.y, along.x};
  }

  UiMesh& m_Mesh;
  std::vector<Vec2> m_Points;
  std::vector<Vec2> m_Mitres;
  std::optional<int> m_Last;
};

}  // namespace

void Shape::Describe(TypeInfo<Shape>& type) {
  type.Field("corners", &Shape::corners)
      .Field("chamfer", &Shape::chamfer)
      .Field("round", &Shape::round)
      .Field("slant", &Shape::slant)
      .Field("paint", &Shape::paint)
      .Field("paintTo", &Shape::paintTo)
      .Field("sideways", &Shape::sideways)
      .Field("outline", &Shape::outline)
      .Field("outlineColor", &Shape::outlineColor)
      .Field("glow", &Shape::glow)
      .Field("glowColor", &Shape::glowColor);
}

std::vector<Vec2> Shape::Contour(const Rect& area, float pixelsPerUnit) const {
  static constexpr Vec2 kCornerSides[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  const float lean = Clamp(slant, -area.Size().x / 2, area.Size().x / 2);
  const Vec2 half = (area.Size() - Vec2(std::abs(lean), 0)) * 0.5f;
  const float largestRadius = std::min(half.x, half.y);
  if (largestRadius <= 0) return {};
  const float sameSpot = largestRadius * 1e-3f;

  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    const float radius = round ? largestRadius : Clamp(corners[corner], 0, largestRadius);
    const int pieces = chamfer ? 1 : ArcPieces(radius * pixelsPerUnit);
    for (int i = 0; i <= pieces; ++i) {
      const float angle = kPi - (corner + static_cast<float>(i) / pieces) * kPi / 2;
      Vec2 point = kCornerSides[corner] * (half - radius) + Vec2(std::cos(angle), std::sin(angle)) * radius;
      // `half` has already given up the room for this: an area 100 wide with a slant of 20 has a
      // half width of 40, and its top moves 10 to the right and its bottom 10 to the left.
      point.x += lean * point.y / area.Size().y;
      point += area.Center();
      // A corner of radius zero yields the same point twice, and an edge without length has no
      // normal.
      if (points.empty() || Distance(point, points.back()) > sameSpot) points.push_back(point);
    }
  }
  if (Distance(points.front(), points.back()) <= sameSpot) points.pop_back();
  return points;
}

void Shape::AddTo(UiMesh& mesh, const Rect& area, Color tint, float pixelsPerUnit) const {
  const float deepest = std::min(area.Size().x, area.Size().y) / 2;
  if (deepest <= 0) return;
  const float halfPixel = 0.5f / pixelsPerUnit;
  const Color rim = outlineColor * tint;
  const bool hollow = paint.a == 0 && paintTo.value_or(paint).a == 0;
  const auto body = [&](Vec2 position) {
    const Vec2 at = (position - area.min) / area.Size();
    // The rim's own colour at zero alpha, so that the inner fade of a frame does not drift towards
    // another colour.
    return hollow ? rim.WithAlpha(0)
                  : Lerp(paint, paintTo.value_or(paint), sideways ? at.x : 1 - at.y) * tint;
  };

  RingBuilder rings(mesh, Contour(area, pixelsPerUnit));
  if (glow > 0) {
    const Color light = glowColor * tint;
    rings.Add(halfPixel + glow, light.WithAlpha(0));
    rings.Add(halfPixel + glow / 3, light.WithAlpha(light.a * kGlowShoulder));
    rings.Add(halfPixel, light);
  } else {
    rings.Add(halfPixel, [&](Vec2 position) { return (outline > 0 ? rim : body(position)).WithAlpha(0); });
  }

  // At one pixel per unit, an outline of 3 puts rings at 0.5, -0.5, -2.5 and -3.5, so each fade is
  // one pixel wide and centred on its border. A thinner outline is widened to one pixel; its two
  // rim rings would coincide, so one is left out.
  const float width = outline > 0 ? std::max(outline, 2 * halfPixel) : 0;
  if (width > 0) rings.Add(-halfPixel, rim);
  if (width > 2 * halfPixel) rings.Add(-std::min(width - halfPixel, deepest), rim);
  rings.Add(-std::min(width + halfPixel, deepest), body);
  if (!hollow) rings.FillLast();
}

}  // namespace zelmar
