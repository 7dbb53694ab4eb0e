#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/reflection/Event.h"
#include "engine/routines/Routine.h"
#include "services/ads/AdEnums.h"
#include "services/ads/SO_AdBase.h"

namespace zelmar {

class Ad;
class SceneObject;
struct AdEvent;

/// What remote configuration may change about a placement.
struct ClsAdData {
  static void Describe(TypeInfo<ClsAdData>& type);

  std::string AdUnitId;
  bool IsOn = true;
  bool IsPreload = true;
  /// A loaded ad is kept, or hidden, rather than destroyed.
  bool IsImmortal = true;
  /// Real seconds after a full-page show in which this placement shows no other.
  float CooldownTime = 0;
};

/// What only designers decide about a placement.
struct ClsAdProperties {
  static void Describe(TypeInfo<ClsAdProperties>& type);

  bool IsOn = true;
  /// A native placement leaves its work to its view in the scene.
  bool IsUseLinkedAd = false;
  /// Must be false for banners and native ads.
  bool IsFullPageAd = true;
  bool IsAutoLoadAdAfterShow = true;
  /// The "Loading Ad" screen before a full-page ad, or the placeholder behind a banner.
  bool IsShowLoadingUi = true;
  float AdShowDelayForLoadingUi = 1;
  Color _debugColor{0.5f, 0.5f, 0.5f};
};

/// The events of a placement or of its view.
struct ClsAdEvents {
  /// A request was made, and how it ended.
  struct ClsAdState {
    static void Describe(TypeInfo<ClsAdState>& type);

    Event<> Call, Fail, Pass;
  };

  static void Describe(TypeInfo<ClsAdEvents>& type);

  ClsAdState OnLoadAd, OnShowAd;
  Event<> OnHideAd, OnDestroyAd;
};

/// One ad placement, and the state machine that all kinds of them share.
class SO_Ad : public SO_AdBase {
 public:
  static void Describe(TypeInfo<SO_Ad>& type);

  void InitializeAd() override;
  void PreloadAd() override;
  /// Banners, interstitials and app-open ads try to show; a loading screen shows no other kind.
  virtual void TryToShowForLoadingScreen(BannerAdPositions /*bannerPosition*/) {}

  EnmAdStates AdState() const { return m_State; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsAdLoading() const { return m_State == EnmAdStates::Loading; }
  bool IsAdLoaded() const { return m_State == EnmAdStates::Loaded; }
  bool IsAdLoadingOrLoaded() const { return IsAdLoading() || IsAdLoaded(); }
  bool IsAdShowing() const { return m_State == EnmAdStates::Showing; }
  bool IsAdShowingOrShown() const { return IsAdShowing() || m_State == EnmAdStates::Shown; }

  void SetupLinkedAd(Ref<Ad> view) { _linkedAd = view; }
  void SetupAdId(std::string unitId) { _data.AdUnitId = std::move(unitId); }
  /// The file is only a record: every run starts from the asset's values.
  void SaveData() const;

  // The state changes only through these. Each raises its event of `_events`.
  void LoadAdCalled();
  void LoadAdPassed();
  void LoadAdFailed();
  void TryLoadAdFailed();
  void ShowAdCalled();
  void ShowAdPassed();
  void ShowAdFailed();
  void TryShowAdFailed();
  void HideAdCalled();
  void DestroyAdCalled();

  ClsAdData _data;
  ClsAdProperties _properties;
  ClsAdEvents _events;
  EnmAdTypesSE AdTypeSE = EnmAdTypesSE::Other;
  /// Stands in while this placement is switched off.
  Ref<SO_Ad> _alternateSoAd;
  bool _canUseAlternateSoAdIfOff = false;
  /// An optional object that is active while an ad is loaded.
  Ref<SceneObject> AdLoadedStatus;
  Ref<Ad> _linkedAd;

 protected:
  /// The alternate placement, when it is the one to ask.
  Ref<SO_Ad> Alternate() const;
  void InitializeAdCalled();
  void ReloadAd();
  void AdFullScreenContentClosed();
  void AdFullScreenContentFailed();
  /// Traces what only needs noting (an impression, a click, the opening) and reports revenue.
  void NoteEvent(std::string_view subject, const AdEvent& event) const;
  void ChangeAdStatus(bool loaded) const;

  // An overlay steps aside for a full-page ad with these, and keeps its state.
  virtual void HideAdViaFullpageAd() {}
  virtual void ShowAdViaFullpageAd() {}

  void Trace(std::string_view message) const;
  void TraceError(std::string_view message) const;

  /// Who served the ad loaded last.
  std::string _responseInfo;
  bool _isThisAdCooldownActive = false;

 private:
  bool IsFullPage() const { return _properties.IsFullPageAd; }
  void Enter(EnmAdStates state, const Event<>& event);
  void LeaveScreen();
  void BeginFullPage();
  void EndFullScreenContent();
  RoutineHandle StartGlobalCooldown();
  void ListenFullpageAdEvents();
  void IgnoreFullpageAdEvents();
  void HideAdOnFullpageAdOpen();
  void ShowAdOnFullpageAdClose();

  EnmAdStates m_State = EnmAdStates::None;
  bool _isInitialized = false;
  /// The overlay was showing when a full-page ad opened.
  bool _isAdAlreadyShowing = false;
  RoutineHandle _adCooldownHandle;
  RoutineHandle m_GlobalCooldown;
};

}  // namespace zelmar
