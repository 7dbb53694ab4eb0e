#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "services/ads/AdsManager.h"

namespace zelmar {

class SO_Ad;
class SO_AdsManager;

/// The placements' second way to the gates and screens of `AdsManager`, which it forwards to unchanged.
/// Its own registration waits for the scene's wiring to call `FncAwake`.
class AdsManagerFacade : public Component {
 public:
  static void Describe(TypeInfo<AdsManagerFacade>& type);

  static bool CanLoadAds(const SO_Ad& soAd) { return AdsManager::CanLoadAds(soAd); }
  static bool CanShowAds(const SO_Ad& soAd) { return AdsManager::CanShowAds(soAd); }
  static bool CanShowFullpageAds(const SO_Ad& soAd) { return AdsManager::CanShowFullpageAds(soAd); }
  static bool IsFullpageAdShowing() { return AdsManager::IsFullpageAdShowing(); }
  static bool IsMethodRegistered(const Action<>& action, const Callback<>& method) {
    return AdsManager::IsMethodRegistered(action, method);
  }
  static Action<>& FullpageAdOpen() { return *AdsManager::FullpageAdOpen; }
  static Action<>& FullpageAdClose() { return *AdsManager::FullpageAdClose; }
  /// The screens of the scene's manager, which must exist.
  static AdsManager::ClsUi& _ui() { return AdsManager::Instance->_ui; }

  void FncAwake();
  /// `AdsManager` already does this, and a second subscription doubles the calls: these tell the app-open ad
  /// when the game leaves and returns.
  void FncStart();
  void FncOnDestroy();

  // Each on `AdsManager::Instance`.
  void ShowAdLoadingUi();
  void HideAdLoadingUi();
  void ToggleAppOpenAdLoadingUI(bool isOn);
  void ShowBannerPlaceHolderUi();
  void HideBannerPlaceHolderUi();

  static inline Ref<AdsManagerFacade> Instance;
  Ref<SO_AdsManager> _soAdsManager;
};

}  // namespace zelmar
