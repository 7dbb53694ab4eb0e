#pragma once

#include <span>

#include "engine/math/Curve.h"
#include "engine/render/drawing/Drawable.h"
#include "engine/render/resources/Material.h"

namespace zelmar {

/// What `Trail` and `Line` share: a strip through points that turns its face to the camera.
class Ribbon : public Drawable {
 public:
  static void Describe(TypeInfo<Ribbon>& type);

  Ref<Material> material;
  /// In world units, whatever the object's scale.
  float width = 1;
  Color color;
  /// These multiply the width and the colour, from 0 at the ribbon's head to 1 at its tail.
  Curve widthAlong = Curve::Constant(1);
  Gradient colorAlong;
  /// The length after which the picture repeats. With 0 it is stretched over the whole, its right side at the
  /// head.
  float tileLength = 0;
  /// Keeps a distant ribbon from thinning out of sight.
  float minPixels = 0;

 protected:
  struct Knot {
    Vec3 position;
    /// From 0 at the head to 1 at the tail.
    float along = 0;
    /// Places a repeating picture.
    float distance = 0;
    float opacity = 1;
  };

  Bounds Widened(const Bounds& middleLine) const;
  void AddStrip(std::span<const Knot> knots, DrawList& list) const;
};

}  // namespace zelmar
