#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "services/ads/SO_Ad.h"

namespace zelmar {

class UiRect;

/// The scene's side of a placement, whose state it shares. A native placement set to use its view leaves
/// its work to it.
class Ad : public Component {
 public:
  static void Describe(TypeInfo<Ad>& type);

  virtual void InitializeAd() {}
  virtual void LoadAd() {}
  virtual void ShowAd() {}
  virtual void HideAd() {}
  virtual void DestroyAd() {}
  // While a full-page ad is open.
  virtual void ShowAdViaFullpageAd() {}
  virtual void HideAdViaFullpageAd() {}
  virtual void ListenFullpageAdEvents();
  virtual void IgnoreFullpageAdEvents();

  // The placement's state, as the view sees it.
  EnmAdStates _adState() const { return _linkedSoAd->AdState(); }
  const ClsAdData& _data() const { return _linkedSoAd->_data; }
  const ClsAdData& Data() const { return _data(); }
  const ClsAdProperties& _properties() const { return _linkedSoAd->_properties; }
  bool _isAdLoading() const { return _linkedSoAd->IsAdLoading(); }
  bool _isAdLoaded() const { return _linkedSoAd->IsAdLoaded(); }
  bool _isAdLoadingOrLoaded() const { return _linkedSoAd->IsAdLoadingOrLoaded(); }
  bool _isAdShowing() const { return _linkedSoAd->IsAdShowing(); }
  bool _isAdShown() const { return _linkedSoAd->IsAdShown(); }
  bool _isAdShowingOrShown() const { return _linkedSoAd->IsAdShowingOrShown(); }
  bool _isAdAlreadyShowing() const { return _linkedSoAd->IsAdAlreadyShowing(); }
  void Set_isAdAlreadyShowing(bool showing) { _linkedSoAd->SetIsAdAlreadyShowing(showing); }
  bool _isAdAllowed() const { return _linkedSoAd->_isAdAllowed(); }

  void SetupAdId(std::string unitId) { _linkedSoAd->SetupAdId(std::move(unitId)); }
  /// Dropped when there is no runner to take it.
  static void RunOnMainThread(Callback<> action);

  // What the placement reports; most are traced and passed on to it, then to the view's own events.
  void LoadAdCalled();
  void LoadAdFailed();
  void LoadAdPassed();
  void ShowAdCalled();
  void ShowAdFailed();
  void ShowAdPassed();
  void HideAdCalled();
  void DestroyAdCalled();
  void AdImpressionRecorded() {}
  void AdClicked() {}
  void AdFullScreenContentOpened() {}
  void AdFullScreenContentClosed();
  void AdFullScreenContentFailed();

  // Lines that name the view.
  void DebugLog(std::string_view message, std::string_view color) const;
  void DebugLogWarning(std::string_view message, std::string_view color) const;
  void DebugLogError(std::string_view message, std::string_view color) const;

  Ref<SO_Ad> _linkedSoAd;
  EnmAdTypes AdType = EnmAdTypes::None;
  /// A designer's note of the unit; the placement's data is what loads.
  std::string _adUnitId;
  ClsAdEvents _events;
  Ref<SceneObject> AdLoadedStatus;

 protected:
  Ad() = default;

  virtual void HideAdOnFullpageAdOpen();
  virtual void ShowAdOnFullpageAdClose();
  /// The placement drives the view itself, and the view's own listening stands aside.
  bool IsDrivenByPlacement() const { return _linkedSoAd->_properties.IsUseLinkedAd; }
  void Trace(std::string_view message) const;

  bool _isInitialized = false;
};

/// Marks the place of a native ad, and draws nothing.
class NativeAdHandler : public Ad {};

/// Follows a native overlay's gates, and draws nothing.
class NativeOverlayAdHandler : public Ad {
 public:
  static void Describe(TypeInfo<NativeOverlayAdHandler>& type);

  void InitializeAd() override;
  void LoadAd() override;
  void ShowAd() override;
  void HideAd() override { HideAdCalled(); }
  void DestroyAd() override;

  bool IsAdShowing() const { return _linkedSoAd->IsAdShowing(); }
  void ChangeAdStatus(bool loaded) const;
  // The panel is the scene's; these do nothing.
  void RegisterEventHandlers() {}
  void RenderAd() {}

  /// Where the panel would go; nothing reads it.
  Ref<UiRect> AdPlacmentTarget;

 private:
  void HideAdOnFullpageAdOpen() override;
  void ShowAdOnFullpageAdClose() override;
};

}  // namespace zelmar
