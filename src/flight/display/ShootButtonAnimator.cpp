/*
 * Tweens a button's scale and, if a camera is set, its field of view, to the pressed values and
 * back. Both pointer handlers go through Animate, which needs the rectangle that OnCreate looks
 * up.
 */
#include "flight/display/ShootButtonAnimator.h"

#include "engine/animation/Tweens.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace zelmar::Pellan {

void ShootButtonAnimator::Describe(TypeInfo<ShootButtonAnimator>& type) {
  using Self = ShootButtonAnimator;
  type.Base<Widget>()
      .Field("pressScale", &Self::pressScale)
      .Field("scaleAnimDuration", &Self::scaleAnimDuration)
      .Field("targetCamera", &Self::targetCamera)
      .Field("zoomInFOV", &Self::zoomInFOV)
      .Field("zoomAnimDuration", &Self::zoomAnimDuration)
      .Field("rect", &Self::rect)
      .Field("originalFOV", &Self::originalFOV);
}

void ShootButtonAnimator::OnCreate() {
  Widget::OnCreate();
  rect = &UiRect::Of(Owner());
  if (targetCamera) originalFOV = targetCamera->fieldOfView;
}

void ShootButtonAnimator::Animate(float scale, float fieldOfView) {
  TweenScale(rect->Owner(), Vec3(scale), scaleAnimDuration);
  if (!targetCamera) return;
  // Starts from the view as it is now, so a release when the zoom has only reached 50 heads back
  // from 50 and does not jump.
  TweenNumber(targetCamera, targetCamera->fieldOfView, fieldOfView, zoomAnimDuration,
              [camera = targetCamera](float degrees) { camera->fieldOfView = degrees; });
}

}  // namespace zelmar::Pellan
