/*
 * Animates a text with a routine that runs until it is stopped or _canAnimateText turns false;
 * AnimateText may be called again at any time to restart it.
 */
#include "framework/scenes/AnimateLoadingText.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"

namespace zelmar {
namespace {
constexpr int kMostDots = 3;
}  // namespace

void AnimateLoadingText::Describe(TypeInfo<AnimateLoadingText>& type) {
  type.Field("_txtLoading", &AnimateLoadingText::_txtLoading)
      .Field("_strLoading", &AnimateLoadingText::_strLoading)
      .Field("_txtChangeDelay", &AnimateLoadingText::_txtChangeDelay)
      .Operation("AnimateText", &AnimateLoadingText::AnimateText);
}

void AnimateLoadingText::AnimateText() {
  if (!_canAnimateText()) return;
  // Set before the active check, so an inactive object still shows the plain text.
  _txtLoading->SetText(_strLoading);
  // Without this, a second call would leave two routines writing to the same text.
  m_Dots.Stop();
  if (Owner().IsActiveInHierarchy()) m_Dots = StartRoutine(CycleDots());
}

Routine AnimateLoadingText::CycleDots() {
  // Counts 0, 1, 2, 3 and back to 0; at the default delay of 0.3 a round takes 1.2 seconds.
  for (int dots = 0; _canAnimateText(); dots = (dots + 1) % (kMostDots + 1)) {
    _txtLoading->SetText(_strLoading + std::string(dots, '.'));
    co_await RealSeconds(_txtChangeDelay);
  }
}

}  // namespace zelmar
