#pragma once

#include <vector>

#include "engine/render/drawing/DrawList.h"

namespace zelmar {

/// For a component that draws over the cameras' picture, at the window's full resolution. As with a
/// `Drawable`, the renderer finds the running ones by itself.
class ScreenOverlay {
 public:
  /// Lower is drawn first; among equals, the older component.
  virtual int OverlayOrder() const = 0;
  /// Appends items in pixels from the bottom left. They are drawn in that order, without depth or culling.
  virtual void DrawOverlay(std::vector<DrawItem>& items) = 0;

 protected:
  ~ScreenOverlay() = default;
};

}  // namespace zelmar
