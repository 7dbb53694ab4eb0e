/*
 * Fades a panel by tweening the alpha of its CanvasGroup, and lets it take touches to match.
 * Enabling the component hides the panel at once, starts the fade in and hooks the button to the
 * fade out. Both fades share currentTween, so a new one replaces the one still running.
 */
#include "missions/chest/CanvasFadeController.h"

#include "engine/animation/Tweens.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "platform/Log.h"

namespace zelmar {

void CanvasFadeController::Describe(TypeInfo<CanvasFadeController>& type) {
  type.Field("targetGroup", &CanvasFadeController::targetGroup)
      .Field("fadeDuration", &CanvasFadeController::fadeDuration)
      .Field("confirmButton", &CanvasFadeController::confirmButton)
      .Operation("FadeIn", &CanvasFadeController::FadeIn)
      .Operation("FadeOut", &CanvasFadeController::FadeOut);
}

void CanvasFadeController::OnEnable() {
  if (!targetGroup) return LogWarning("CanvasFadeController: Target Group not assigned.");
  // Each showing starts from zero, even if the panel was left visible.
  targetGroup->alpha = 0;
  targetGroup->interactable = false;
  targetGroup->blocksTouches = false;
  FadeIn();
  // Once: the button keeps its listeners while the panel comes and goes.
  if (confirmButton && !m_Listening) {
    confirmButton->onClick += {this, &CanvasFadeController::FadeOut};
    m_Listening = true;
  }
}

void CanvasFadeController::FadeIn() {
  // Two tweens left running would both write the same alpha.
  if (currentTween) currentTween->Kill();
  // Touches count from the start of the fade in, but on the way out they are refused only once it
  // ends.
  targetGroup->interactable = true;
  targetGroup->blocksTouches = true;
  currentTween =
      TweenProperty(Ref<SceneObject>(targetGroup->Owner()), "CanvasGroup.alpha", 1.0f, fadeDuration)
          .Eased(Ease::InOutSine);
}

void CanvasFadeController::FadeOut() {
  if (currentTween) currentTween->Kill();
  // The callback holds this group itself, so the one that faded is switched off even if
  // targetGroup has changed meanwhile.
  const Ref<CanvasGroup> group = targetGroup;
  currentTween =
      TweenProperty(Ref<SceneObject>(targetGroup->Owner()), "CanvasGroup.alpha", 0.0f, fadeDuration)
          .Eased(Ease::InOutSine)
          .OnComplete({this, [group] {
                         group->interactable = false;
                         group->blocksTouches = false;
                       }});
}

}  // namespace zelmar
