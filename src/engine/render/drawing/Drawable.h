#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace zelmar {

class DrawList;

/// A component that cameras see. The renderer finds the running ones by itself, and only when a frame is
/// really drawn, so neither function may change anything that the game can notice.
class Drawable : public Component {
 public:
  /// Around all that `Draw` would add. Empty when there is nothing to draw.
  virtual Bounds WorldBounds() const = 0;
  /// Called for each camera that sees the object's layer and the bounds.
  virtual void Draw(DrawList& list) = 0;
};

}  // namespace zelmar
