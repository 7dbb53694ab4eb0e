/*
 * Finds the main camera by tag and turns a camera's lens, pose and picture size into the `View`
 * that projections, rays and drawing work from. A view is built afresh by `GetView`, so one that
 * is kept shows neither later movement nor a change of size. The size comes from the render target
 * if there is one, and otherwise from the display.
 */
#include "engine/render/cameras/Camera.h"

#include "engine/Engine.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace zelmar {
namespace {

constexpr std::string_view kMainTag = "MainCamera";

bool IsMain(Ref<Camera> camera) { return camera && camera->IsRunning() && camera->Owner().HasTag(kMainTag); }

}  // namespace

void Camera::Describe(TypeInfo<Camera>& type) {
  type.Order(kEngineOrder)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("depth", &Camera::depth)
      .Field("layers", &Camera::layers)
      .Field("background", &Camera::background)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("target", &Camera::target);
}

Ref<Camera> Camera::Main() {
  static Ref<Camera> known;
  // The last answer is tested again before reuse, so the search runs only when that camera has
  // gone, stopped running or lost its tag.
  if (IsMain(known)) return known;
  for (const Ref<SceneObject>& object : FindAllWithTag(kMainTag)) {
    known = object->GetComponent<Camera>();
    if (IsMain(known)) return known;
  }
  return {};
}

View Camera::GetView() const { return {Owner().Position(), Owner().Rotation(), *this, TargetSize()}; }

PixelSize Camera::TargetSize() const {
  return target ? target->Size() : Engine::Get().GetPlatform().GetDisplay().Size();
}

Ray Camera::ViewportRay(Vec2 viewport) const {
  const View view = GetView();
  // At one unit ahead, a half extent of (1, 0.5) and viewport (1, 0.5) give (1, 0, 1): 45 degrees
  // to the right. Orthographic rays are parallel and differ in origin alone.
  const Vec3 ahead = orthographic ? kForward : Vec3((viewport * 2.0f - 1.0f) * view.HalfExtentAt(1), 1);
  return {view.ToWorld({viewport, nearClip}), view.rotation * Normalized(ahead)};
}

}  // namespace zelmar
