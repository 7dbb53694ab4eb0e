#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class ScrollView;
class UiRect;

/// Glides a scroll view until one of its children is in the middle.
class ScrollViewHandler : public Component {
 public:
  static void Describe(TypeInfo<ScrollViewHandler>& type);

  void GoToScrollPoint(int id);
  void ScrollToHorizontally(Ref<UiRect> child, float duration);
  void ScrollToVertically(Ref<UiRect> child, float duration);

  Ref<ScrollView> _scrollRect;
  Ref<UiRect> _content;
  List<Ref<UiRect>> _scrollPoints;
  /// A designers' figure that the glide does not read.
  float _targetPosition = 0;

 private:
  /// How far from its start, from 0 to 1, the content must scroll.
  float ShareOfTheWay(const UiRect& child, int axis) const;
};

}  // namespace zelmar
