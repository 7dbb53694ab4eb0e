#pragma once

#include "engine/render/gl/GlName.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

/// The driver's copy of a picture or a cube map.
class GlTexture {
 public:
  GlTexture();

  /// Binds to the active unit, and uploads the pixels if they have changed.
  void Bind(const Texture& texture);

 private:
  GlName m_Name;
  std::uint32_t m_Version = 0;
  PixelSize m_Size{0};
};

}  // namespace zelmar
