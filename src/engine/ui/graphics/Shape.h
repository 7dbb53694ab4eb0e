#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphics/UiMesh.h"

namespace zelmar {

template <class T>
class TypeInfo;

/// A convex figure that fills a rectangle, and how it is painted. It is built as triangles with edges
/// that fade over one pixel, so it is sharp at any size and needs no texture.
struct Shape {
  static void Describe(TypeInfo<Shape>& type);

  /// Clockwise, from the top left.
  std::vector<Vec2> Contour(const Rect& area, float pixelsPerUnit) const;
  void AddTo(UiMesh& mesh, const Rect& area, Color tint, float pixelsPerUnit) const;
  bool operator==(const Shape&) const = default;

  /// Radii of the top left, top right, bottom right and bottom left corners.
  Vec4 corners;
  /// Cuts the corners straight instead of rounding them.
  bool chamfer = false;
  /// The largest radius there is room for: a circle, or a pill.
  bool round = false;
  /// How far the top edge lies to the right of the bottom edge.
  float slant = 0;

  /// A clear paint leaves only the outline: a frame or a ring.
  Color paint;
  /// Makes the paint a gradient from top to bottom, or from left to right when `sideways`.
  std::optional<Color> paintTo;
  bool sideways = false;

  /// Inside the edge.
  float outline = 0;
  Color outlineColor;
  /// Fades away outside the edge; a dark one is a shadow.
  float glow = 0;
  Color glowColor;
};

}  // namespace zelmar
