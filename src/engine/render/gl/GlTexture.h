#pragma once

#include <optional>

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
  std::optional<GlName> m_Name;
  /// Whether the name has been given room for a picture.
  bool m_Reserved = false;
  std::uint32_t m_Version = 0;
  PixelSize m_Size{0};
};

}  // namespace zelmar
