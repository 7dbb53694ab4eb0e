/*
 * Runs the drawing of each frame and offers screenshots, blits and cube maps on the same painter.
 * The painter exists only if the display can draw, and the static functions reach it through the
 * one renderer. Those that cannot do without it go through GetPainter, which throws; the support
 * queries and DrawCubeMap check for null and carry on.
 */
#include "engine/render/Renderer.h"

#include "engine/render/cameras/CameraDirector.h"
#include "engine/render/drawing/Painter.h"
#include "engine/scene/SceneObject.h"
#include "platform/Display.h"
#include "platform/PlatformError.h"

namespace zelmar {
namespace {

View FaceView(const Camera& camera, int face, PixelSize pixels) {
  constexpr std::array kForwards = {kRight, -kRight, kUp, -kUp, kForward, -kForward};
  // The up and down faces look along kUp itself, which cannot also serve as their up direction, so
  // they use the forward axis. Both arrays must keep CubeFace's order.
  constexpr std::array kUps = {kUp, kUp, -kForward, kForward, kUp, kUp};
  return {camera.Owner().Position(),
          LookRotation(kForwards[face], kUps[face]),
          {.fieldOfView = 90, .nearClip = camera.nearClip, .farClip = camera.farClip},
          pixels};
}

Pixels DrawFace(Painter& painter, const Camera& camera, int face, RenderTarget& target) {
  painter.DrawView(camera, FaceView(camera, face, target.Size()), target);
  return painter.Device().Read(target);
}

}  // namespace

Renderer::Renderer(Display& display) : m_Display(display) {
  if (display.CanDraw()) m_Painter = std::make_unique<Painter>(display);
}

Renderer::~Renderer() = default;

void Renderer::RunFrame() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<CameraDirector> director = camera ? camera->Owner().GetComponent<CameraDirector>() : nullptr;
  // The director places the camera before the check below, so the camera keeps moving even when
  // nothing is drawn.
  if (director && director->IsRunning()) director->PlaceCamera();

  if (!m_Display.IsWatched()) return;
  m_Painter->DrawFrame(m_Painter->Device().Window());
  m_Display.Present();
}

Pixels Renderer::Screenshot() {
  Painter& painter = GetPainter();
  RenderTarget picture(Get().m_Display.Size(), false);
  painter.DrawFrame(picture);
  return painter.Device().Read(picture);
}

FrameStatistics Renderer::DrawAndWait() {
  Painter& painter = GetPainter();
  const FrameStatistics statistics = painter.DrawFrame(painter.Device().Window());
  painter.Device().WaitUntilDrawn();
  return statistics;
}

void Renderer::Blit(const Texture& source, RenderTarget& destination, const Material* material, int pass) {
  GetPainter().Blit(source, destination, material, pass);
}

bool Renderer::SupportsImageEffects() { return Get().m_Painter != nullptr; }

bool Renderer::SupportsShader(const Shader& shader) {
  Painter* painter = Get().m_Painter.get();
  return painter && painter->Device().Compiles(shader);
}

void Renderer::DrawCubeMap(const Camera& camera, CubeMap& cube, int faceMask) {
  Painter* painter = Get().m_Painter.get();
  // One target serves all faces, which works because DrawFace reads the pixels back before the
  // next face is drawn.
  RenderTarget target(cube.Size());
  for (int face = 0; face < CubeMap::kFaceCount; ++face) {
    // Bit n of the mask selects face n: 5 draws faces 0 and 2 and leaves the others' pixels as
    // they were.
    if ((faceMask >> face & 1) == 0) continue;
    Pixels& pixels = cube.Face(static_cast<CubeFace>(face));
    // Without a painter the face gets the camera's background colour.
    pixels = painter ? DrawFace(*painter, camera, face, target) : Pixels(cube.Size(), camera.backgroundColor);
    // Makes every pixel opaque, whatever alpha the drawing or the background left.
    for (Pixel& pixel : pixels.All()) pixel.a = std::numeric_limits<std::uint8_t>::max();
  }
  cube.Upload();
}

Painter& Renderer::GetPainter() {
  if (!Get().m_Painter) throw PlatformError("This run was started without drawing.");
  return *Get().m_Painter;
}

}  // namespace zelmar
