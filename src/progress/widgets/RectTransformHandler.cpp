/*
 * Switches a native ad and its holder between two prepared layouts. ToggleRTLayout picks a source
 * for each, and the copy is handed on to AdBasedRTHandler.
 */
#include "progress/widgets/RectTransformHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/UiRect.h"
#include "progress/widgets/AdBasedRTHandler.h"

namespace zelmar {

void RectTransformHandler::Describe(TypeInfo<RectTransformHandler>& type) {
  type.Field("_rtTarget", &RectTransformHandler::_rtTarget)
      .Field("_rtNativeAdHolder", &RectTransformHandler::_rtNativeAdHolder)
      .Field("_rtLayout_Left", &RectTransformHandler::_rtLayout_Left)
      .Field("_rtLayout_Right", &RectTransformHandler::_rtLayout_Right)
      .Field("_rtAd", &RectTransformHandler::_rtAd)
      .Field("_rtAdLayout_Left", &RectTransformHandler::_rtAdLayout_Left)
      .Field("_rtAdLayout_Right", &RectTransformHandler::_rtAdLayout_Right)
      .Operation("ToggleRTLayout", &RectTransformHandler::ToggleRTLayout)
      .Operation("CopyRectTransformValues", &RectTransformHandler::CopyRectTransformValues);
}

void RectTransformHandler::CopyRectTransformValues(Ref<UiRect> target, Ref<UiRect> source) {
  // If either rectangle is missing the copy does nothing, so with only the holder's set wired up
  // the holder still moves.
  if (target && source) AdBasedRTHandler::CopyRectTransformValues(*target, *source);
}

void RectTransformHandler::ToggleRTLayout(bool isOnRight) {
  // Both copies follow the same flag, which keeps the ad on its holder's side.
  CopyRectTransformValues(_rtNativeAdHolder, isOnRight ? _rtLayout_Right : _rtLayout_Left);
  CopyRectTransformValues(_rtAd, isOnRight ? _rtAdLayout_Right : _rtAdLayout_Left);
}

}  // namespace zelmar
