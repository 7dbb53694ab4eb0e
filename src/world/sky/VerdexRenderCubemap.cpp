/*
 * Renders the scene around a point into a 16-pixel cube, paints highlights on it, blurs it and
 * publishes it to the shaders. OnStart starts a routine that waits skipFrames frames and then
 * calls RenderCM, which is also registered as an operation of its own. The cube is shared by the
 * whole class, so a second render draws over the first.
 */
#include "world/sky/VerdexRenderCubemap.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/routines/Frames.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

constexpr int kEdge = 16;
constexpr int kBlurPasses = 2;

struct Spot {
  int left, right, bottom, top;
};
// Both ends count, so these are 3 by 2 and 3 by 3 pixels; the coordinates must stay below kEdge.
constexpr Spot kHighlights[] = {{2, 4, 2, 3}, {10, 12, 5, 7}};

Ref<Camera> SpawnCamera(Vec3 position) {
  const Ref<Camera> camera = Spawn("CubemapCamera")->AddComponent<Camera>();
  camera->SetEnabled(false);
  camera->Owner().SetPosition(position);
  camera->nearClip = 1;
  camera->farClip = 6000;
  camera->background = Background::Color;
  camera->layers = LayerMask::Named({"Sky", "Ground", "Hangar"});
  return camera;
}

void PaintHighlights(Pixels& face) {
  for (const Spot& spot : kHighlights) {
    for (int x = spot.left; x <= spot.right; ++x) {
      for (int y = spot.bottom; y <= spot.top; ++y) face.Set(x, y, kWhite);
    }
  }
}

void BlurPixel(Pixels& face, int x, int y) {
  face.Set(x, y, (face.Get(x, y) + face.Get(x + 1, y) + face.Get(x, y + 1) + face.Get(x + 1, y + 1)) * 0.25f);
}

// Works in place: a pixel reads only itself and neighbours at higher x or y, which this order has
// not reached yet, so a pass never blurs its own results. The loops stop at 14 because that step
// reads column and row 15, which themselves stay unblurred.
void Blur(Pixels& face) {
  for (int x = 0; x < kEdge - 1; ++x) {
    for (int y = 0; y < kEdge - 1; ++y) BlurPixel(face, x, y);
  }
}

}  // namespace

void VerdexRenderCubemap::Describe(TypeInfo<VerdexRenderCubemap>& type) {
  type.Field("skipFrames", &VerdexRenderCubemap::skipFrames)
      .Field("cameraPos", &VerdexRenderCubemap::cameraPos)
      .Field("cubemapSize", &VerdexRenderCubemap::cubemapSize)
      .Field("inside", &VerdexRenderCubemap::inside)
      .Field("outside", &VerdexRenderCubemap::outside)
      .Operation("RenderCM", &VerdexRenderCubemap::RenderCM);
}

void VerdexRenderCubemap::RenderCM() {
  // Must come before the update, which reads the size only when it makes the cube.
  cubemapSize = kEdge;
  UpdateWholeCubemapNow(CubeMap::kAllFaces);
  if (const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

void VerdexRenderCubemap::OnStart() { StartRoutine(RenderLater()); }

Routine VerdexRenderCubemap::RenderLater() {
  co_await Frames(skipFrames);
  RenderCM();
}

void VerdexRenderCubemap::UpdateWholeCubemapNow(int faceMask) {
  if (!*cubemap) cubemap = std::make_unique<CubeMap>(cubemapSize);
  CubeMap& cube = **cubemap;
  const Ref<Camera> camera = SpawnCamera(cameraPos ? cameraPos->Position() : Owner().Position());
  ShowInside(true);
  Renderer::DrawCubeMap(*camera, cube, faceMask);
  ShowInside(false);
  Destroy(camera->Owner());

  for (int i = 0; i < CubeMap::kFaceCount; ++i) {
    const CubeFace face = static_cast<CubeFace>(i);
    // The highlights go on before the blur, which softens their edges; the NegativeY face gets
    // none.
    if (face != CubeFace::NegativeY) PaintHighlights(cube.Face(face));
    for (int pass = 0; pass < kBlurPasses; ++pass) Blur(cube.Face(face));
  }
  cube.Upload();
  ShaderGlobals().SetTexture("_SkyCube", cube);
}

void VerdexRenderCubemap::ShowInside(bool shown) const {
  if (!inside || !outside) return;
  inside->SetActive(shown);
  outside->SetActive(!shown);
}

}  // namespace zelmar
