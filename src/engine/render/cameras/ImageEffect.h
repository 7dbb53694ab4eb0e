#pragma once

#include "engine/render/resources/Texture.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Reworks the picture of the camera on the same object, in the order of the object's components. Like a
/// `Drawable`, it is asked only when a frame is really drawn.
class ImageEffect : public Component {
 public:
  /// Answer false while the effect would change nothing: each one is a pass over the whole picture.
  virtual bool IsVisible() const { return true; }
  /// Must fill `destination`, by way of `Renderer::Blit`, and not read it. The two may differ in size.
  virtual void Apply(const Texture& source, RenderTarget& destination) = 0;
};

}  // namespace zelmar
