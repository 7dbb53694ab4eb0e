#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class UiRect;

/// Moves a native ad and its holder to the left or the right, by copying rectangles laid out for each side.
class RectTransformHandler : public Component {
 public:
  static void Describe(TypeInfo<RectTransformHandler>& type);

  void ToggleRTLayout(bool isOnRight);
  /// Gives `target` the whole layout of `source`.
  static void CopyRectTransformValues(Ref<UiRect> target, Ref<UiRect> source);

  /// For designers; the switch moves the two rectangles below.
  Ref<UiRect> _rtTarget;
  Ref<UiRect> _rtNativeAdHolder, _rtLayout_Left, _rtLayout_Right;
  Ref<UiRect> _rtAd, _rtAdLayout_Left, _rtAdLayout_Right;
};

}  // namespace zelmar
