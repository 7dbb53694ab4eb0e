#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

class Camera;
class Display;
class Material;
class Painter;
class Shader;

struct FrameStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws the scene: every frame in a window, and otherwise only when asked to.
class Renderer : public System<Renderer> {
 public:
  /// Throws a `PlatformError` when the run is to be drawn and there is no driver.
  explicit Renderer(Display& display);
  ~Renderer();

  void RunFrame();

  // These three throw a `PlatformError` in a run that cannot draw.

  /// Draws the scene as it is now.
  static Pixels Screenshot();
  /// Draws the scene as it is now and waits for the driver, so that the call can be timed.
  static FrameStatistics DrawAndWait();
  /// For image effects. Fills `destination` through the material, whose shader gets `source` as "_MainTex"
  /// and the number `pass` as "_Pass". Without a material, or when its shader fails, it copies.
  static void Blit(const Texture& source, RenderTarget& destination, const Material* material = nullptr,
                   int pass = 0);

  /// Whether cameras' pictures can go through image effects: in every run that draws, since the driver always
  /// has render targets.
  static bool SupportsImageEffects();
  /// Whether the driver compiles the shader, which it does now if it has not yet. False in a run that cannot
  /// draw.
  static bool SupportsShader(const Shader& shader);

  /// Draws the faces whose bit is set from the camera's position, whether or not the camera is enabled, and
  /// uploads the cube. A run that cannot draw gets the camera's background colour.
  static void DrawCubeMap(const Camera& camera, CubeMap& cube, int faceMask = CubeMap::kAllFaces);

 private:
  static Painter& GetPainter();

  Display& m_Display;
  std::unique_ptr<Painter> m_Painter;
};

}  // namespace zelmar
