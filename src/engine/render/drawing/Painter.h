#pragma once

#include <array>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/gl/GlDevice.h"

namespace zelmar {

/// Turns the scene into passes and draw calls. It exists only in runs that can draw.
class Painter {
 public:
  explicit Painter(Display& display);

  GlDevice& Device() { return m_Device; }

  /// The cameras with targets, then those of the screen with their effects, then the overlays.
  FrameStatistics DrawFrame(RenderTarget& screen);
  /// What the camera's layers show from any view, without effects.
  void DrawView(const Camera& camera, const View& view, RenderTarget& target);
  void Blit(const Texture& source, RenderTarget& destination, const Material* material = nullptr,
            int pass = 0);

 private:
  void DrawScreenCameras(const List<Ref<Camera>>& cameras, RenderTarget& screen);
  void DrawOverlays(RenderTarget& screen, std::optional<Color> clearColor);
  void ApplyEffects(const Camera& camera, RenderTarget& picture, RenderTarget& destination);
  std::span<const DrawList::Entry> Gather(LayerMask layers, const View& view);
  void Draw(const DrawItem& item);
  void NoticeSceneChange();
  void FreeWhatTheSceneLeft();

  GlDevice m_Device;
  DrawList m_List;
  std::vector<DrawItem> m_OverlayItems;
  /// What the screen's cameras draw into: the window's own depth buffer may be too coarse.
  RenderTarget m_Scene;
  std::array<RenderTarget, 2> m_BetweenEffects{RenderTarget({1, 1}, false), RenderTarget({1, 1}, false)};
  Material m_Copy;
  FrameStatistics m_Statistics;
  /// The active scene when something was last drawn, the device's round that began with it, and how many
  /// more frames it draws before the pictures that only the scenes before it drew are freed.
  std::string m_DrawnScene;
  int m_SceneRound = 0;
  int m_FramesBeforeFreeing = 0;
};

}  // namespace zelmar
