#include "progress/widgets/RectTransformHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/UiRect.h"

namespace zelmar {

void RectTransformHandler::Describe(TypeInfo<RectTransformHandler>& type) {
  type.Field("_rtNativeAdHolder", &RectTransformHandler::_rtNativeAdHolder)
      .Field("_rtLayout_Left", &RectTransformHandler::_rtLayout_Left)
      .Field("_rtLayout_Right", &RectTransformHandler::_rtLayout_Right)
      .Field("_rtAd", &RectTransformHandler::_rtAd)
      .Field("_rtAdLayout_Left", &RectTransformHandler::_rtAdLayout_Left)
      .Field("_rtAdLayout_Right", &RectTransformHandler::_rtAdLayout_Right)
      .Operation("ToggleRTLayout", &RectTransformHandler::ToggleRTLayout);
}

void RectTransformHandler::ToggleRTLayout(bool isOnRight) {
  _rtNativeAdHolder->CopyFrom(isOnRight ? *_rtLayout_Right : *_rtLayout_Left);
  _rtAd->CopyFrom(isOnRight ? *_rtAdLayout_Right : *_rtAdLayout_Left);
}

}  // namespace zelmar
