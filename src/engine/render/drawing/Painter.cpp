/*
 * Draws whole frames: cameras with a render target first, then the screen's cameras into an
 * intermediate picture, then the overlays straight onto the screen. For a camera, `DrawView`
 * gathers the visible drawables into the shared `DrawList` and hands its sorted items to the
 * device, and `ApplyEffects` then passes the picture through the image effects. Device work sits
 * between `Begin` and `End`, and game code that supplies drawables, overlays and effects runs
 * under `Guard`. A change of scene starts a countdown, after which pictures that have gone undrawn
 * since are freed.
 */
#include "engine/render/drawing/Painter.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/render/Lighting.h"
#include "engine/render/Quality.h"
#include "engine/render/cameras/ImageEffect.h"
#include "engine/render/drawing/Drawable.h"
#include "engine/render/drawing/ScreenOverlay.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

constexpr int kAntiAliasingSamples = 4;
/// Half a second at the frame rate of a phone.
constexpr int kFramesBeforeFreeingPictures = 15;

template <class T>
List<Ref<T>> FindRunning() {
  List<Ref<T>> found = FindComponents<T>();
  std::erase_if(found, [](const Ref<T>& item) {
    // `IsRunning` is reached through the handle's object as a `Component`, so `T` itself need not
    // offer it.
    return !static_cast<Component*>(item.GetHandle().Find())->IsRunning();
  });
  return found;
}

void Resize(RenderTarget& target, PixelSize size) {
  target.width = size.x;
  target.height = size.y;
}

ShaderParameters ClockParameters() {
  ShaderParameters parameters;
  parameters.SetFloat("_Time", Time::Now());
  parameters.SetFloat("_RealTime", Time::RealNow());
  return parameters;
}

ShaderParameters SceneParameters(const View& view) {
  const Ref<Environment> environment = FindComponent<Environment>();
  ShaderParameters parameters = ClockParameters();
  parameters.SetVector("_CameraPosition", view.position);
  parameters.SetVector("_CameraRight", view.Right());
  parameters.SetVector("_CameraUp", view.Up());
  parameters.SetVector("_CameraForward", view.Forward());
  parameters.SetColor("_AmbientLight", environment ? environment->ambient : Environment::kUsualAmbient);
  // Only the first running sun lights the scene. Without one, both sun parameters stay unset.
  if (const List<Ref<SunLight>> suns = FindRunning<SunLight>(); !suns.empty()) {
    parameters.SetVector("_SunDir", suns[0]->Owner().Forward());
    parameters.SetColor("_SunLight", suns[0]->color * suns[0]->intensity);
  }
  return parameters;
}

/// Calls `found` with each and its bounds until it returns false.
template <class F>
void VisitVisible(LayerMask layers, const View& view, F found) {
  const Frustum frustum(view);
  for (const Ref<Drawable>& drawable : FindComponents<Drawable>()) {
    if (!drawable->IsRunning() || !layers.Contains(drawable->Owner().Layer())) continue;
    Bounds bounds;
    // If `WorldBounds` fails, `bounds` is still empty, so the drawable is skipped and the visit
    // goes on.
    Guard(drawable.Get(), "drawing", [&] { bounds = drawable->WorldBounds(); });
    if (frustum.Touches(bounds) && !found(*drawable, bounds)) return;
  }
}

/// Each with its distance from the camera.
std::vector<std::pair<float, Drawable*>> FindVisible(LayerMask layers, const View& view) {
  std::vector<std::pair<float, Drawable*>> visible;
  VisitVisible(layers, view, [&](Drawable& drawable, const Bounds& bounds) {
    const Vec3 offset = bounds.Center() - view.position;
    // Sorting needs depth along the view for parallel projection. Looking along +z, an offset of
    // (3, 0, 4) counts as 4 there and as 5 in perspective.
    visible.emplace_back(view.lens.orthographic ? Dot(offset, view.Forward()) : Length(offset), &drawable);
    return true;
  });
  return visible;
}

bool AnyVisible(LayerMask layers, const View& view) {
  bool any = false;
  // The assignment yields true and its negation stops the visit at the first hit, so the remaining
  // bounds are not computed.
  VisitVisible(layers, view, [&any](const Drawable&, const Bounds&) { return !(any = true); });
  return any;
}

List<Ref<ImageEffect>> VisibleEffectsOf(const Camera& camera) {
  List<Ref<ImageEffect>> effects = camera.Owner().GetComponents<ImageEffect>();
  std::erase_if(effects,
                [](Ref<ImageEffect> effect) { return !effect->IsRunning() || !effect->IsVisible(); });
  return effects;
}

Ref<Material> SkyOf(const Camera& camera, const View& view) {
  if (camera.background != Background::Sky || view.lens.orthographic) return {};
  const Ref<Environment> environment = FindComponent<Environment>();
  return environment ? environment->skyBox : nullptr;
}

/// The one colour that the cameras come to when they have nothing to show, as behind a menu.
std::optional<Color> PlainColorOf(const List<Ref<Camera>>& cameras) {
  Color color = kBlack;
  for (const Ref<Camera>& camera : cameras) {
    const View view = camera->GetView();
    if (SkyOf(*camera, view) || !VisibleEffectsOf(*camera).empty() || AnyVisible(camera->layers, view)) {
      return std::nullopt;
    }
    if (camera->background != Background::Keep) color = camera->backgroundColor;
  }
  return color;
}

DrawItem SkyBox(const Material& material, const View& view) {
  return {.mesh = Assets::Load<Mesh>("dome").Get(),
          .material = &material,
          .matrix = PoseMatrix(view.position, Quat(), Vec3(view.lens.farClip))};
}

}  // namespace

// Clamping keeps filtering at the picture's border from taking in pixels of the opposite edge.
Painter::Painter(Display& display) : m_Device(display) { m_Copy.clampTextures = true; }

FrameStatistics Painter::DrawFrame(RenderTarget& screen) {
  NoticeSceneChange();
  m_Statistics = {};
  List<Ref<Camera>> cameras = FindRunning<Camera>();
  // Stable, so cameras of equal depth keep the order in which they were found.
  std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });

  List<Ref<Camera>> ofScreen;
  for (const Ref<Camera>& camera : cameras) {
    if (camera->target) {
      // Render targets are finished before the screen's cameras draw, so materials that show them
      // get this frame's picture.
      DrawView(*camera, camera->GetView(), *camera->target);
      ApplyEffects(*camera, *camera->target, *camera->target);
    } else {
      ofScreen.push_back(camera);
    }
  }
  const std::optional<Color> plainColor = PlainColorOf(ofScreen);
  // With a plain colour the intermediate picture and its copy are skipped, and the overlay pass
  // clears the screen to that colour instead.
  if (!plainColor) DrawScreenCameras(ofScreen, screen);
  DrawOverlays(screen, plainColor);
  m_Device.FreeUnused();
  FreeWhatTheSceneLeft();
  return m_Statistics;
}

void Painter::DrawView(const Camera& camera, const View& view, RenderTarget& target) {
  NoticeSceneChange();
  // Gathering runs the drawables' code, so it is finished before the device pass begins. The
  // entries live in `m_List` and last until the next `Gather`.
  const std::span<const DrawList::Entry> entries = Gather(camera.layers, view);
  m_Device.Begin(
      {&target, view,
       camera.background == Background::Keep ? std::nullopt : std::optional(camera.backgroundColor),
       SceneParameters(view)});

  // After the opaque things, so that only the sky that shows is shaded.
  auto next = entries.begin();
  // Entries are sorted by queue, so this loop stops where the sky belongs and the later loop
  // continues from the same place.
  for (; next != entries.end() && next->queue < kSkyQueue; ++next) Draw(next->item);
  // The opaque things cost the most to shade: they can be drawn while the rest is handed over.
  m_Device.Flush();
  if (const Ref<Material> sky = SkyOf(camera, view)) Draw(SkyBox(*sky, view));
  for (; next != entries.end(); ++next) Draw(next->item);
  m_Device.End();
}

void Painter::Blit(const Texture& source, RenderTarget& destination, const Material* material, int pass) {
  // A plain copy of a drawn picture of the same size needs no shader: the driver copies the pixels.
  const auto* drawn = dynamic_cast<const RenderTarget*>(&source);
  if (!material && drawn && drawn->Size() == destination.Size() && destination.samples <= 1)
    return m_Device.Copy(*drawn, destination);
  if (!m_Copy.shader) m_Copy.shader = Assets::Load<Shader>("copy");
  // A material whose shader is missing or does not compile falls back to a copy, so the
  // destination is filled all the same.
  const bool usable = material && material->shader && m_Device.Compiles(*material->shader);
  // The quad is laid out in destination pixels: for 800 by 600 it is centred on (400, 300) and
  // scaled by 800 and 600.
  const Vec3 size(destination.Size(), 0);
  ShaderParameters parameters = ClockParameters();
  parameters.SetFloat("_Pass", static_cast<float>(pass));
  m_Device.Begin({.target = &destination, .parameters = std::move(parameters)});
  Draw({.mesh = Assets::Load<Mesh>("quad").Get(),
        .material = usable ? material : &m_Copy,
        .matrix = PoseMatrix(size * 0.5f, Quat(), size),
        .texture = &source});
  m_Device.End();
}

void Painter::DrawScreenCameras(const List<Ref<Camera>>& cameras, RenderTarget& screen) {
  const QualityLevel& quality = Quality::Current();
  // The scene may be drawn at another resolution than the screen: 1000 by 500 at a render scale of
  // 0.5 becomes 500 by 250. Overlays go onto the screen itself and keep its full resolution.
  Resize(m_Scene, glm::round(Vec2(screen.Size()) * quality.renderScale));
  m_Scene.samples = quality.antiAliasing ? kAntiAliasingSamples : 1;
  // `m_Scene` outlives the frame, so a first camera that keeps its background would draw over the
  // previous picture; an empty pass clears it. `front` relies on `DrawFrame`, where an empty list
  // comes to plain black and does not get here.
  if (cameras.front()->background == Background::Keep) {
    m_Device.Begin({.target = &m_Scene, .clearColor = kBlack});
    m_Device.End();
  }
  for (const Ref<Camera>& camera : cameras) {
    DrawView(*camera, camera->GetView(), m_Scene);
    // Earlier cameras leave their result in `m_Scene` for the next to draw over; the last one
    // brings the picture to the screen, by a `Blit` if it has no effects.
    ApplyEffects(*camera, m_Scene, camera == cameras.back() ? screen : m_Scene);
  }
}

void Painter::DrawOverlays(RenderTarget& screen, std::optional<Color> clearColor) {
  List<Ref<ScreenOverlay>> overlays = FindRunning<ScreenOverlay>();
  std::ranges::stable_sort(overlays, {}, [](Ref<ScreenOverlay> overlay) { return overlay->OverlayOrder(); });
  m_OverlayItems.clear();
  for (const Ref<ScreenOverlay>& overlay : overlays) {
    // An overlay that fails does not stop the others, and items it had already added are still
    // drawn.
    Guard(overlay.GetHandle().Find(), "drawing", [&] { overlay->DrawOverlay(m_OverlayItems); });
  }
  // Without a clear colour, the pass draws over what the cameras left on the screen.
  m_Device.Begin({.target = &screen, .clearColor = clearColor, .parameters = ClockParameters()});
  for (const DrawItem& item : m_OverlayItems) Draw(item);
  m_Device.End();
}

// The last effect writes straight to the destination, which saves a pass.
void Painter::ApplyEffects(const Camera& camera, RenderTarget& picture, RenderTarget& destination) {
  const List<Ref<ImageEffect>> effects = VisibleEffectsOf(camera);
  RenderTarget* latest = &picture;
  for (const Ref<ImageEffect>& effect : effects) {
    // Takes the picture that `latest` is not in, so an effect does not read what it writes: the
    // first uses number 0, the next number 1, then 0 again.
    RenderTarget& spare = m_BetweenEffects[latest == m_BetweenEffects.data() ? 1 : 0];
    Resize(spare, picture.Size());
    // When picture and destination are the same, a single effect writes to a spare and is copied
    // back below. With two, the first writes to the spare and the second straight back, without a
    // copy.
    RenderTarget& next = effect == effects.back() && latest != &destination ? destination : spare;
    // A failed effect is passed over: `latest` stays put, so the next effect, or the final copy,
    // starts from the picture before it.
    if (Guard(effect.Get(), "drawing", [&] { effect->Apply(*latest, next); })) latest = &next;
  }
  if (latest != &destination) Blit(*latest, destination);
}

std::span<const DrawList::Entry> Painter::Gather(LayerMask layers, const View& view) {
  std::vector<std::pair<float, Drawable*>> visible = FindVisible(layers, view);
  // From far to near, the order in which `DrawList::Batch` expects to be filled, so that blended
  // geometry in one mesh overlaps correctly.
  std::ranges::stable_sort(visible, std::greater(), [](const auto& entry) { return entry.first; });

  m_List.Begin(view);
  for (const auto& entry : visible) {
    // Set before `Draw`, because the list stamps this distance on whatever the drawable adds.
    m_List.SetDistance(entry.first);
    Guard(entry.second, "drawing", [&] { entry.second->Draw(m_List); });
  }
  return m_List.Finish();
}

void Painter::Draw(const DrawItem& item) {
  const int triangles = m_Device.Draw(item);
  // An item for which the device reports no triangles does not count as a draw call.
  m_Statistics.drawCalls += triangles > 0 ? 1 : 0;
  m_Statistics.triangles += triangles;
}

// A scene that has drawn a few frames has had most of what it shows uploaded, and what the scenes before it
// drew and it does not would otherwise stay with the driver for the run.
void Painter::NoticeSceneChange() {
  const std::string& scene = SceneManager::Active().name;
  // Scenes are told apart by name. Returning early lets `DrawFrame` and `DrawView` both call this
  // without restarting the countdown.
  if (scene == m_DrawnScene) return;
  m_DrawnScene = scene;
  // Marks the point from which drawing counts as the new scene's; `FreeWhatTheSceneLeft` compares
  // against it later.
  m_SceneRound = m_Device.BeginRound();
  m_FramesBeforeFreeing = kFramesBeforeFreeingPictures;
}

void Painter::FreeWhatTheSceneLeft() {
  // Zero means nothing is pending. A countdown of 15 gets past this line once, on the 15th call,
  // and then rests at zero until the scene changes.
  if (m_FramesBeforeFreeing == 0 || --m_FramesBeforeFreeing > 0) return;
  m_Device.FreePicturesUndrawnSince(m_SceneRound);
}

}  // namespace zelmar
