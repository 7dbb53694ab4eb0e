/*
 * Runs two independent routines, one turning an icon and one inherited for the dots, each with its
 * own switch and its own target to test.
 */
#include "framework/scenes/AnimateLoadingUI.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

// The name "AnimateLoadingText" is bound to the inherited AnimateText, so it restarts the dots
// just as "AnimateText" does.
void AnimateLoadingUI::Describe(TypeInfo<AnimateLoadingUI>& type) {
  type.Base<AnimateLoadingText>()
      .Field("_animateLoadingIcon", &AnimateLoadingUI::_animateLoadingIcon)
      .Field("_icnLoading", &AnimateLoadingUI::_icnLoading)
      .Field("_icnLoadingRotationAngle", &AnimateLoadingUI::_icnLoadingRotationAngle)
      .Field("_animateLoadingText", &AnimateLoadingUI::_animateLoadingText)
      .Operation("AnimateLoadingIcon", &AnimateLoadingUI::AnimateLoadingIcon)
      .Operation("AnimateLoadingText", &AnimateLoadingUI::AnimateText);
}

// Replaces the base class's OnEnable, so the dots must be started here too.
void AnimateLoadingUI::OnEnable() {
  AnimateLoadingIcon();
  AnimateText();
}

void AnimateLoadingUI::AnimateLoadingIcon() {
  if (!_canAnimateIcon()) return;
  // Two spin routines at once would turn the icon at double speed.
  m_Spin.Stop();
  if (Owner().IsActiveInHierarchy()) m_Spin = StartRoutine(SpinIcon());
}

Routine AnimateLoadingUI::SpinIcon() {
  while (_canAnimateIcon()) {
    // Scaling by the frame's real time keeps the speed independent of the frame rate: 90 degrees a
    // second over a 0.02 second frame gives 1.8 degrees.
    _icnLoading->RotateLocally(Euler(_icnLoadingRotationAngle * Time::RealDelta()));
    co_await NextFrame();
  }
}

}  // namespace zelmar
