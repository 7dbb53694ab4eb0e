/*
 * Switches between full backgrounds by hiding every canvas group in the list and then showing one,
 * starting with _startIndex.
 */
#include "ai/ambient/BackgroundAnimator.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/calls/StaticMethods.h"

namespace zelmar {

void BackgroundAnimator::Describe(TypeInfo<BackgroundAnimator>& type) {
  using Self = BackgroundAnimator;
  type.Field("_scrollSpeed", &Self::_scrollSpeed)
      .Field("_backgroundCgs", &Self::_backgroundCgs)
      .Field("_startIndex", &Self::_startIndex)
      .Operation("ShowBg", &Self::ShowBg)
      .Operation("HideAllBGImages", &Self::HideAllBGImages)
      .Operation("AnimateBGs", &Self::AnimateBGs);
}

void BackgroundAnimator::ShowBg(int index) {
  // Hiding comes first, or the chosen group would be hidden again. It also saves remembering which
  // one was showing. The index must name an entry of _backgroundCgs.
  HideAllBGImages();
  StaticMethods::ShowCanvasGroup(_backgroundCgs[index]);
}

void BackgroundAnimator::HideAllBGImages() {
  for (const Ref<CanvasGroup>& group : _backgroundCgs) StaticMethods::HideCanvasGroup(group);
}

}  // namespace zelmar
