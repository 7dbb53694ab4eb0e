/*
 * Chooses between two stored layouts for an element each time the component is enabled, depending
 * on whether a banner ad is on. OnEnable reads the remote flag and the banner settings into
 * _isAdOn, and ToggleRTLayout copies the matching layout onto the target. The choice is not
 * watched afterwards: a flag that changes later takes effect at the next enabling or through a
 * direct call to ToggleRTLayout.
 */
#include "progress/widgets/AdBasedRTHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/UiRect.h"
#include "progress/widgets/RectTransformHandler.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/placements/SO_BannerAd.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

// A banner that is not set counts as off.
bool IsOn(const Ref<SO_BannerAd>& banner) { return banner && banner->_data.IsOn; }

}  // namespace

void RectTransformData::Describe(TypeInfo<RectTransformData>& type) {
  type.Field("anchoredPosition", &RectTransformData::anchoredPosition)
      .Field("sizeDelta", &RectTransformData::sizeDelta)
      .Field("anchorMin", &RectTransformData::anchorMin)
      .Field("anchorMax", &RectTransformData::anchorMax)
      .Field("offsetMin", &RectTransformData::offsetMin)
      .Field("offsetMax", &RectTransformData::offsetMax)
      .Field("pivot", &RectTransformData::pivot)
      .Field("localPosition", &RectTransformData::localPosition)
      .Field("localRotation", &RectTransformData::localRotation)
      .Field("localScale", &RectTransformData::localScale);
}

void AdBasedRTHandler::Describe(TypeInfo<AdBasedRTHandler>& type) {
  type.Field("_rtTarget", &AdBasedRTHandler::_rtTarget)
      .Field("_isAdOn", &AdBasedRTHandler::_isAdOn)
      .Field("_rtWithAd", &AdBasedRTHandler::_rtWithAd)
      .Field("_rtNoAd", &AdBasedRTHandler::_rtNoAd)
      .ReadOnly("_fbData", &AdBasedRTHandler::_fbData)
      .Operation("ToggleRTLayout", &AdBasedRTHandler::ToggleRTLayout)
      .Operation("CopyRectTransformValues", &RectTransformHandler::CopyRectTransformValues);
}

DB_Firebase::ClsData AdBasedRTHandler::_fbData() const { return DB_Firebase::Instance()->Data; }

void AdBasedRTHandler::OnEnable() {
  const SO_Ads& ads = *SO_Ads::Instance();
  // One flag that is on is enough, whichever of the four it is.
  if (DB_Firebase::Instance()->Data.IsAdaptiveBnrAdOn || IsOn(ads.Banner_Small) ||
      IsOn(ads.Banner_Small_TL)) {
    _isAdOn = true;
  } else {
    _isAdOn = IsOn(ads.Banner_Small_TR);
  }
  ToggleRTLayout(_isAdOn);
}

// Leaves _isAdOn as it is, so after a direct call the field may differ from the layout shown.
void AdBasedRTHandler::ToggleRTLayout(bool isAdOn) {
  if (_rtTarget) CopyRectTransformValues(*_rtTarget, isAdOn ? _rtWithAd : _rtNoAd);
}

// In the order in which each value has the last word over those before it.
void AdBasedRTHandler::CopyRectTransformValues(UiRect& target, const RectTransformData& layout) {
  target.SetAnchoredPosition(layout.anchoredPosition);
  target.SetAnchorMin(layout.anchorMin);
  target.SetAnchorMax(layout.anchorMax);
  target.SetExtraSize(layout.sizeDelta);
  // Offsets are the corners' distances from their anchors: the margins, with the far corner's turned in.
  Insets margins = target.Margins();
  margins.min = layout.offsetMin;
  target.SetMargins(margins);
  // The near corner set above is kept, since the same margins are passed again. An offsetMax of
  // (-20, -10) becomes far margins of 20 and 10.
  margins.max = -layout.offsetMax;
  target.SetMargins(margins);
  target.SetPivot(layout.pivot);
  SceneObject& owner = target.Owner();
  // Comes after the anchored position and the pivot because it places the same element again, and
  // the later value should hold.
  owner.SetLocalPosition(layout.localPosition);
  owner.SetLocalRotation(layout.localRotation);
  owner.SetLocalScale(layout.localScale);
}

void AdBasedRTHandler::CopyRectTransformValues(UiRect& target, const UiRect& source) {
  target.CopyFrom(source);
}

}  // namespace zelmar
