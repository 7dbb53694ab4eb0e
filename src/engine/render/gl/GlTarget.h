#pragma once

#include <optional>

#include "engine/render/gl/GlName.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

/// The driver's buffers for a render target.
class GlTarget {
 public:
  /// The picture starts clear. Leaves the framebuffer and texture bindings changed.
  explicit GlTarget(const RenderTarget& target);

  /// False once the target's settings have changed.
  bool Fits(const RenderTarget& target) const;

  unsigned DrawingFramebuffer() const { return m_Multisampled ? m_Multisampled->framebuffer : m_Framebuffer; }
  /// That of the picture, which holds what was drawn once it is resolved.
  unsigned Framebuffer() const { return m_Framebuffer; }
  /// Brings what was drawn into the picture. Leaves the framebuffer bindings changed.
  void Resolve() const;
  unsigned Picture() const { return m_Picture; }
  Pixels Read() const;

 private:
  struct Multisampled {
    Multisampled();

    GlName framebuffer;
    GlName color;
  };

  void Attach(unsigned attachment, unsigned renderbuffer, unsigned format) const;

  PixelSize m_Size;
  int m_Samples;
  GlName m_Framebuffer;
  GlName m_Picture;
  std::optional<Multisampled> m_Multisampled;
  std::optional<GlName> m_Depth;
};

}  // namespace zelmar
