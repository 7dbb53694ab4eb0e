#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace zelmar {

class Mask;

/// What the widgets on an object and its ancestors do to the way it is seen and touched.
struct Appearance {
  Color tint;
  float saturation = 1;
  /// A drawn point is its world position times `zoom` plus `shift`. Touches ignore both.
  float zoom = 1;
  Vec3 shift;
  /// The innermost.
  const Mask* mask = nullptr;
  bool touchable = true;
};

/// A component that lives in its object's rectangle. Without a `UiRect` of its own it fills its parent.
class Widget : public Component {
 public:
  static void Describe(TypeInfo<Widget>& type);

  UiRect& GetRect() const { return UiRect::Of(Owner()); }

  /// The size that a rectangle which fits its content takes from this widget.
  virtual std::optional<Vec2> ContentSize() const { return std::nullopt; }
  /// Lets a running widget change the appearance of its object and all that is inside it.
  virtual void Affect(Appearance& /*appearance*/) const {}

 protected:
  /// An override calls this one.
  void OnCreate() override { GetRect(); }
};

}  // namespace zelmar
