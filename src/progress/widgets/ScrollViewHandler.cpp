/*
 * Turns a child's place in the content into a scroll position and tweens the view there.
 * GoToScrollPoint picks the child by its index in _scrollPoints and always glides sideways; both
 * ScrollTo methods rely on ShareOfTheWay for the goal.
 */
#include "progress/widgets/ScrollViewHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"

namespace zelmar {
namespace {
constexpr float kGlideSeconds = 0.5f;
}

void ScrollViewHandler::Describe(TypeInfo<ScrollViewHandler>& type) {
  type.Field("_scrollRect", &ScrollViewHandler::_scrollRect)
      .Field("_content", &ScrollViewHandler::_content)
      .Field("_scrollPoints", &ScrollViewHandler::_scrollPoints)
      .Field("_targetPosition", &ScrollViewHandler::_targetPosition)
      .Operation("GoToScrollPoint", &ScrollViewHandler::GoToScrollPoint)
      .Operation("ScrollToHorizontally", &ScrollViewHandler::ScrollToHorizontally)
      .Operation("ScrollToVertically", &ScrollViewHandler::ScrollToVertically);
}

void ScrollViewHandler::GoToScrollPoint(int id) { ScrollToHorizontally(_scrollPoints[id], kGlideSeconds); }

void ScrollViewHandler::ScrollToHorizontally(Ref<UiRect> child, float duration) {
  const auto show = [view = _scrollRect](float position) { view->SetHorizontalPosition(position); };
  TweenNumber(_scrollRect, _scrollRect->HorizontalPosition(), ShareOfTheWay(*child, 0), duration, show)
      .Eased(Ease::InOutQuad);
}

void ScrollViewHandler::ScrollToVertically(Ref<UiRect> child, float duration) {
  const auto show = [view = _scrollRect](float position) { view->SetVerticalPosition(position); };
  // The vertical position runs against the share: a share of 0 scrolls to 1, and a share of 1 to
  // 0.
  TweenNumber(_scrollRect, _scrollRect->VerticalPosition(), 1 - ShareOfTheWay(*child, 1), duration, show)
      .Eased(Ease::InOutQuad);
}

float ScrollViewHandler::ShareOfTheWay(const UiRect& child, int axis) const {
  const float viewport = _scrollRect->Viewport().Size()[axis];
  const float way = _content->Size()[axis] - viewport;
  // Taking off half the viewport centres the child: with content 1000, viewport 400 and a child at
  // 500, (500 - 200) / 600 = 0.5. Clamping holds children near an end at that end, and content
  // exactly as long as the viewport gives 0 instead of a division by zero.
  return way == 0 ? 0 : Clamp01((std::abs(child.AnchoredPosition()[axis]) - viewport / 2) / way);
}

}  // namespace zelmar
