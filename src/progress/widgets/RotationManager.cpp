/*
 * Turns views by the pointer in two separate ways. rotate_around swings its own object about the
 * target at a steady rate, while CameraMovementcustom rebuilds the camera's place from the drag
 * since the previous frame.
 */
#include "progress/widgets/RotationManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

constexpr float kHangarFieldOfView = 58;
/// Drags are read only over this band of the screen, in pixels from the bottom.
constexpr float kLowestDrag = 320;
constexpr float kHighestDrag = 700;
constexpr float kDegreesAcrossTheScreen = 180;

}  // namespace

void RotationManager::Describe(TypeInfo<RotationManager>& type) {
  type.Field("isToggleRotate", &RotationManager::isToggleRotate)
      .Property("IsToggleRotateBool", &RotationManager::IsToggleRotateBool,
                &RotationManager::SetIsToggleRotateBool)
      .Operation("RotateByTouch", &RotationManager::RotateByTouch);
}

void rotate_around::Describe(TypeInfo<rotate_around>& type) {
  type.Field("target", &rotate_around::target)
      .Field("speedMod", &rotate_around::speedMod)
      .Field("mouseSensitivity", &rotate_around::mouseSensitivity)
      .Field("_cam", &rotate_around::_cam)
      .Field("xRot", &rotate_around::xRot)
      .Field("yRot", &rotate_around::yRot)
      .Field("_RTM", &rotate_around::_RTM)
      .Field("point", &rotate_around::point);
}

void rotate_around::OnCreate() { _RTM = Owner().GetComponent<RotationManager>(); }

void rotate_around::OnStart() { point = target->Position(); }

void rotate_around::OnFrame() {
  _cam->fieldOfView = kHangarFieldOfView;
  // Sign drops the size of the motion, so slow and fast swipes turn alike: a sensitivity of 90
  // over a 0.02 s frame gives 1.8 degrees.
  const float sideways = Sign(Input::Get().PointerMotion().x);
  Owner().RotateAround(target->Position(), kUp, sideways * Time::Delta() * mouseSensitivity);
}

void CameraMovementcustom::Describe(TypeInfo<CameraMovementcustom>& type) {
  type.Field("cam", &CameraMovementcustom::cam)
      .Field("target", &CameraMovementcustom::target)
      .Field("distanceToTarget", &CameraMovementcustom::distanceToTarget)
      .Field("previousPosition", &CameraMovementcustom::previousPosition);
}

void CameraMovementcustom::OnFrame() {
  const Pointer* pointer = Input::Get().PrimaryPointer();
  if (!pointer) return;
  // A press resets the start point before the difference is taken, so a new drag does not turn
  // sideways from where the last one ended.
  if (pointer->pressed) previousPosition = Vec3(cam->ScreenToViewport(pointer->position), 0);
  if (pointer->released) return;

  // Heights outside the band are pinned to its edge: 900 reads as 700.
  const Vec2 clamped{pointer->position.x, Clamp(pointer->position.y, kLowestDrag, kHighestDrag)};
  const Vec3 viewport(cam->ScreenToViewport(clamped), 0);
  const Vec3 turn = previousPosition - viewport;
  SceneObject& camera = cam->Owner();
  // The order matters: the camera is put on the target, turned there, then pulled back along its
  // own axis, which keeps the target ahead at distanceToTarget.
  camera.SetPosition(target->Position());
  // Viewport distances are shares of the screen, so a drag over a quarter of it turns 0.25 * 180 =
  // 45 degrees.
  camera.RotateLocally(AngleAxis(turn.y * kDegreesAcrossTheScreen, kRight));
  camera.Rotate(AngleAxis(turn.x * -kDegreesAcrossTheScreen, kUp));
  camera.MoveLocally(Vec3(0, 0, -distanceToTarget));
  previousPosition = viewport;
}

}  // namespace zelmar
