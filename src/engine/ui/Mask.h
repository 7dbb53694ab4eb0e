#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace zelmar {

/// Cuts everything inside its object to its rectangle, for the eye and for touches. With an `Image` on
/// the same object it cuts to that image's shape.
class Mask : public Widget {
 public:
  void Affect(Appearance& appearance) const override;

  /// Convex and clockwise, in the object's own space.
  std::vector<Vec2> Outline() const;
  /// The next mask out, as of the last walk over the canvas.
  const Mask* Outer() const { return m_Outer; }
  /// Whether this mask and those around it let the point through.
  bool Admits(Vec2 pixels) const;

 private:
  mutable const Mask* m_Outer = nullptr;
};

}  // namespace zelmar
