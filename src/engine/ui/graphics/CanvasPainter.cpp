/*
 * Rebuilds the canvas's mesh and draw items on each call. For each visible graphic, Add picks a
 * density, fetches the graphic's own mesh, cuts it by the masks, and appends it moved and shaded
 * by its appearance. Use opens a new item where the texture changes. The two public methods differ
 * only in m_PixelsPerWorldUnit, which they must set before Paint because density and flattening
 * depend on it.
 */
#include "engine/ui/graphics/CanvasPainter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace zelmar {
namespace {

/// Meshes and glyphs are made for a few densities only, so that whatever grows or shrinks reuses them.
float NearestHalfOctave(float scale) { return std::exp2(Round(std::log2(scale) * 2) / 2); }

Color Shaded(Color color, const Appearance& appearance) {
  // Saturation 0 gives the grey and 1 the colour itself. Pure red at 0.15 has a grey of 0.3 and
  // becomes 0.405 red with 0.255 green and blue, before the tint.
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return LerpUnclamped(Color{grey, grey, grey, color.a}, color, appearance.saturation) * appearance.tint;
}

/// The mask's edges in the object's own space.
std::vector<HalfPlane> EdgesOf(const Mask& mask, const SceneObject& object) {
  std::vector<Vec2> points = mask.Outline();
  Vec2 middle;
  for (Vec2& point : points) {
    point = object.ToLocalPoint(mask.Owner().ToWorldPoint(Vec3(point, 0)));
    // The mean of the corners lies inside a convex outline, and so tells the loop below which side
    // of each edge to keep.
    middle += point / static_cast<float>(points.size());
  }

  std::vector<HalfPlane> edges;
  for (std::size_t i = 0; i < points.size(); ++i) {
    HalfPlane& edge = edges.emplace_back(HalfPlane::RightOf(points[i], points[(i + 1) % points.size()]));
    // A mirrored object sees the outline run the other way round.
    if (edge.Depth(middle) < 0) edge.inward = -edge.inward;
  }
  return edges;
}

}  // namespace

CanvasPainter::CanvasPainter(const Canvas& canvas) : m_Canvas(canvas), m_Material("sprite", Blend::Alpha) {
  m_Material.cull = Cull::None;
  m_Material.clampTextures = true;
}

std::span<const DrawItem> CanvasPainter::PaintOnScreen() {
  m_PixelsPerWorldUnit.reset();
  Paint();
  return m_Items;
}

std::span<const DrawItem> CanvasPainter::PaintInWorld(float pixelsPerWorldUnit) {
  m_PixelsPerWorldUnit = pixelsPerWorldUnit;
  Paint();
  return m_Items;
}

void CanvasPainter::Paint() {
  m_Mesh.Clear();
  m_Items.clear();
  m_Canvas.VisitShown([this](Component& component, const Appearance& appearance) {
    auto* graphic = dynamic_cast<Graphic*>(&component);
    if (graphic && graphic->Alpha() * appearance.tint.a > 0) Add(*graphic, appearance);
  });
  if (m_Items.empty()) return;
  // Use closes a submesh only when the next one begins, so the last is closed here.
  m_Mesh.EndSubMesh();
  m_Mesh.Commit();
}

void CanvasPainter::Add(Graphic& graphic, const Appearance& appearance) {
  const SceneObject& object = graphic.Owner();
  const float density = DensityFor(object);
  if (density == 0) return;
  const UiMesh& mesh = Masked(graphic.GetMesh(density), object, appearance.mask);
  // Checked before Use, so that a graphic wholly hidden by masks does not split a draw call.
  if (mesh.indices.empty()) return;
  Use(graphic.Picture() ? *graphic.Picture() : Ui::Get().Glyphs().GetTexture());

  // Zoom comes first and the shift after it, unscaled; Control::Affect builds its shift for this
  // order.
  const Vec3 scale = object.WorldScale() * appearance.zoom;
  Vec3 origin = object.Position() * appearance.zoom + appearance.shift;
  Vec3 right = object.Right() * scale.x, up = object.Up() * scale.y;
  if (!m_PixelsPerWorldUnit) {
    origin.z = right.z = up.z = 0;
    // Glyphs lie on whole pixels from the origin.
    if (graphic.UsesGlyphs() && Approximately(right.x, density)) origin = glm::floor(origin + 0.5f);
  }

  const int first = m_Mesh.VertexCount();
  for (const UiVertex& vertex : mesh.vertices) {
    m_Mesh.AddVertex(origin + right * vertex.position.x + up * vertex.position.y,
                     Shaded(vertex.color, appearance), vertex.uv);
  }
  // A graphic's indices count from its own first vertex: if 8 vertices are already there, its
  // index 2 becomes 10.
  for (const int index : mesh.indices) m_Mesh.indices.push_back(first + index);
}

float CanvasPainter::DensityFor(const SceneObject& object) const {
  const Vec2 scales = glm::abs(object.WorldScale());
  // An object flat on either axis shows nothing, and a scale of 0 has no logarithm to round.
  if (scales.x * scales.y == 0) return 0;
  const float scale = std::max(scales.x, scales.y);
  if (m_PixelsPerWorldUnit) return NearestHalfOctave(scale * *m_PixelsPerWorldUnit);
  // Rounds relative to the screen scale, so an object at exactly that scale keeps it as its
  // density, which the glyph snapping in Add tests for. At a screen scale of 1.3, an object 1.5
  // times larger gets 1.3 * 1.41, about 1.84.
  return Canvas::ScreenScale() * NearestHalfOctave(scale / Canvas::ScreenScale());
}

const UiMesh& CanvasPainter::Masked(const UiMesh& mesh, const SceneObject& object, const Mask* mask) {
  // A mask's own image keeps its soft edge.
  if (mask && &mask->Owner() == &object) mask = mask->Outer();
  if (!mask) return mesh;
  // A copy, because the graphic keeps its mesh for later frames. Each outer mask then cuts what
  // the inner ones left.
  m_Clipped = mesh;
  for (; mask && !m_Clipped.indices.empty(); mask = mask->Outer()) {
    const std::vector<HalfPlane> edges = EdgesOf(*mask, object);
    // Without edges Clip would have nothing to cut by, yet a mask with no outline must hide
    // everything.
    if (edges.empty()) m_Clipped.Clear();
    m_Clipped.Clip(edges);
  }
  return m_Clipped;
}

void CanvasPainter::Use(const Texture& texture) {
  // Only the last item is compared, which keeps the drawing order: textures A, B, A make three
  // items.
  if (!m_Items.empty() && m_Items.back().texture == &texture) return;
  const int subMesh = m_Items.empty() ? 0 : m_Mesh.EndSubMesh() + 1;
  m_Items.push_back({.mesh = &m_Mesh, .subMesh = subMesh, .material = &m_Material, .texture = &texture});
}

}  // namespace zelmar
