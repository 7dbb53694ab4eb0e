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

// The scene places the camera only roughly: it looks at the target from its distance in that direction.
void CameraMovement::OnStart() {
  cam->LookAt(target->Position());
  cam->SetPosition(target->Position() - cam->Forward() * distanceToTarget);
}

void CameraMovement::OnFrame() {
  const Pointer* pointer = Input::Get().PrimaryPointer();
  if (!pointer) return;
  const Vec2 position = ViewportPosition(*pointer);
  // A finger that lands on a button or a list works that, not the camera.
  if (pointer->pressed)
    m_Orbiting = !Ui::Get().HitTest(pointer->position);
  else if (m_Orbiting)
    Orbit(previousPosition, position);
  if (pointer->released) m_Orbiting = false;
  previousPosition = position;
}

void CameraMovement::Orbit(Vec2 from, Vec2 to) {
  cam->SetPosition(target->Position());
  cam->RotateLocally(AngleAxis((from.y - to.y) * kDegreesPerScreen, kRight));
  cam->Rotate(AngleAxis((from.x - to.x) * -kDegreesPerScreen, kUp));
  cam->MoveLocally(Vec3(0, 0, -distanceToTarget));
}

}  // namespace zelmar
