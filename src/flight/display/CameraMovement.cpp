#include "flight/display/CameraMovement.h"

#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"

namespace zelmar {
namespace {

/// A drag across the whole screen turns the camera half way round.
constexpr float kDegreesPerScreen = 180;

Vec2 ViewportPosition(const Pointer& pointer) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->ScreenToViewport(pointer.position) : Vec2(0);
}

}  // namespace

void CameraMovement::Describe(TypeInfo<CameraMovement>& type) {
  type.Field("cam", &CameraMovement::cam)
      .Field("target", &CameraMovement::target)
      .Field("distanceToTarget", &CameraMovement::distanceToTarget);
}

void CameraMovement::OnFrame() {
  const Pointer* pointer = Input::Get().PrimaryPointer();
  if (!pointer) return;
  const Vec2 position = ViewportPosition(*pointer);
  // A finger that lands on a button or a list works that, not the camera.
  if (pointer->pressed) {
    m_Orbiting = !Ui::Get().HitTest(pointer->position);
    previousPosition = position;
  }
  if (pointer->released) m_Orbiting = false;
  if (!m_Orbiting) return;
  Orbit(previousPosition, position);
  previousPosition = position;
}

void CameraMovement::Orbit(Vec2 from, Vec2 to) {
  cam->SetPosition(target->Position());
  cam->RotateLocally(AngleAxis((from.y - to.y) * kDegreesPerScreen, kRight));
  cam->Rotate(AngleAxis((from.x - to.x) * -kDegreesPerScreen, kUp));
  cam->MoveLocally(Vec3(0, 0, -distanceToTarget));
}

}  // namespace zelmar
