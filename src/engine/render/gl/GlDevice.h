#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/render/drawing/DrawList.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/gl/GlTexture.h"

namespace zelmar {

class Display;

/// Draws items with OpenGL ES 3.0. It makes the driver's copy of a mesh, texture or shader when that is
/// first drawn, and frees it after the original has gone.
///
/// Depth runs from 1 at the near plane to 0 at the far one, in a floating-point buffer. Where the driver has
/// clip control that makes it equally fine at every distance; elsewhere it is as good as 24 bits.
class GlDevice {
 public:
  /// A run of items drawn into one target.
  struct Pass {
    const RenderTarget* target = nullptr;
    /// Without one, items are in the target's pixels and have neither depth nor culling.
    std::optional<View> view;
    std::optional<Color> clearColor;
    /// Looked up after the material's own and before the globals.
    ShaderParameters parameters;
  };

  /// Throws a `PlatformError` when there is no driver.
  explicit GlDevice(Display& display);

  /// The target that stands for the window. Shaders cannot read it.
  RenderTarget& Window();

  void Begin(Pass pass);
  /// Returns the number of triangles drawn.
  int Draw(const DrawItem& item);
  void End();
  /// Stretches a drawn picture over another, outside any pass. The destination must not be multisampled.
  void Copy(const RenderTarget& source, const RenderTarget& destination);

  bool Compiles(const Shader& shader) { return ProgramOf(shader).IsUsable(); }
  Pixels Read(const RenderTarget& target) { return BuffersOf(target).Read(); }
  void WaitUntilDrawn();
  /// Lets the driver start on what has been drawn so far, where that pays: a rasteriser on the processor's
  /// threads starts only when flushed, and then draws while the rest of the pass is handed over to it. A
  /// tiling graphics processor would pay for the split instead, so elsewhere this does nothing.
  void Flush();
  /// Frees the copies of originals that have gone.
  void FreeUnused();
  /// Starts a new round of drawing, and returns its number.
  int BeginRound() { return ++m_Round; }
  /// Frees the copies of pictures from files that nothing has drawn since the round began. Such a picture is
  /// read from its file again if it is drawn later.
  void FreePicturesUndrawnSince(int round);

 private:
  template <class Original, class Copy>
  using Copies = std::unordered_map<Ref<const Original>, Copy>;
  struct PictureCopy {
    GlTexture copy;
    /// The last round it was drawn in.
    int round = 0;
  };
  using SamplerKey = std::tuple<TextureWrap, TextureFilter, bool, int>;

  const GlProgram& ProgramOf(const Shader& shader);
  const GlTarget& BuffersOf(const RenderTarget& target);
  unsigned SamplerFor(const Texture& texture, const Material& material);
  Mat4 Projection() const;
  void SetState(const DrawItem& item) const;
  Vec4 FindVector(const Material& material, const std::string& name) const;
  const Texture& FindTexture(const DrawItem& item, const GlProgram::TextureUniform& uniform) const;
  void Bind(const Texture& texture);

  Display& m_Display;
  bool m_HasClipControl = false;
  bool m_RasterisesInThreads = false;
  RenderTarget m_Window;
  Texture m_White{{1, 1}, kWhite};
  CubeMap m_ClearCube{1};

  Pass m_Pass;
  Mat4 m_OffsetToClip{1};

  Copies<Mesh, GlMesh> m_Meshes;
  Copies<Texture, PictureCopy> m_Textures;
  Copies<RenderTarget, GlTarget> m_Targets;
  Copies<Shader, GlProgram> m_Programs;
  std::map<SamplerKey, GlName> m_Samplers;
  int m_Round = 0;
};

}  // namespace zelmar
