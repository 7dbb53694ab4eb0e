#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

class UiRect;

/// A whole layout of one screen element, as it is copied onto it.
struct RectTransformData {
  static void Describe(TypeInfo<RectTransformData>& type);

  Vec2 anchoredPosition, sizeDelta{100}, anchorMin{0.5f}, anchorMax{0.5f}, offsetMin, offsetMax, pivot{0.5f};
  Vec3 localPosition;
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
};

/// Moves an element out of the way of a banner ad, between a layout for each case.
class AdBasedRTHandler : public Component {
 public:
  static void Describe(TypeInfo<AdBasedRTHandler>& type);

  void ToggleRTLayout(bool isAdOn);
  static void CopyRectTransformValues(UiRect& target, const RectTransformData& layout);
  static void CopyRectTransformValues(UiRect& target, const UiRect& source);
  /// The remote values as they stand, which decide the layout.
  DB_Firebase::ClsData _fbData() const;

  Ref<UiRect> _rtTarget;
  bool _isAdOn = false;
  RectTransformData _rtWithAd, _rtNoAd;

 private:
  void OnEnable() override;
};

}  // namespace zelmar
