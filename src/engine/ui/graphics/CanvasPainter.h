#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing/DrawList.h"
#include "engine/ui/graphics/UiMesh.h"

namespace zelmar {

class Canvas;
class Graphic;
class Mask;
class SceneObject;
struct Appearance;

/// Joins the graphics of one canvas into one mesh, with a new draw call only where the texture changes.
/// Masks cut the triangles themselves, so they cost no call and their hidden parts no pixels.
class CanvasPainter {
 public:
  explicit CanvasPainter(const Canvas& canvas);

  // The items last until the next call.
  std::span<const DrawItem> PaintOnScreen();
  std::span<const DrawItem> PaintInWorld(float pixelsPerWorldUnit);

 private:
  void Paint();
  void Add(Graphic& graphic, const Appearance& appearance);
  float DensityFor(const SceneObject& object) const;
  /// The mesh, or what the masks leave of it.
  const UiMesh& Masked(const UiMesh& mesh, const SceneObject& object, const Mask* mask);
  void Use(const Texture& texture);

  const Canvas& m_Canvas;
  Material m_Material;
  Mesh m_Mesh{"Canvas"};
  std::vector<DrawItem> m_Items;
  UiMesh m_Clipped;
  /// Unset on the screen.
  std::optional<float> m_PixelsPerWorldUnit;
};

}  // namespace zelmar
