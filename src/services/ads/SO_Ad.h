#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/RunWide.h"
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

  Color DebugColor() const { return _debugColor; }
  /// As the debug lines write it: "#" and six hexadecimal digits.
  std::string DebugColorCode() const;

  /// For trying a placement by hand; the placements load `ClsAdData.AdUnitId`.
  std::string TestAdUnitId;
  bool IsOn = true;
  /// A native placement leaves its work to its view in the scene.
  bool IsUseLinkedAd = false;
  /// Must be false for banners and native ads.
  bool IsFullPageAd = true;
  bool IsAutoLoadAdAfterShow = true;
  /// A designer's mark; the placement's class decides whether it rewards.
  bool IsRewardedAd = false;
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
  /// `OnCloseAd` is for wiring only: a close ends the show, which `OnShowAd.Pass` reports.
  Event<> OnHideAd, OnDestroyAd, OnCloseAd;
};

/// One ad placement, and the state machine that all kinds of them share.
class SO_Ad : public SO_AdBase {
 public:
  static void Describe(TypeInfo<SO_Ad>& type);

  void InitializeAd() override;
  void PreloadAd() override;
  /// Banners, interstitials and app-open ads try to show; a loading screen shows no other kind.
  virtual void TryToShowForLoadingScreen(BannerAdPositions /*bannerPosition*/) {}

  /// Each read is traced in debug builds.
  EnmAdStates AdState() const;
  bool IsInitialized() const { return _isInitialized; }
  bool IsAdLoading() const { return AdState() == EnmAdStates::Loading; }
  bool IsAdLoaded() const { return AdState() == EnmAdStates::Loaded; }
  bool IsAdLoadingOrLoaded() const;
  bool IsAdShowing() const { return AdState() == EnmAdStates::Showing; }
  bool IsAdShown() const { return AdState() == EnmAdStates::Shown; }
  bool IsAdShowingOrShown() const;
  const ClsAdData& Data() const { return _data; }
  const ClsAdProperties& Properties() const { return _properties; }
  const ClsAdEvents& Events() const { return _events; }
  /// An overlay was on screen when a full-page ad opened, and comes back when it closes.
  bool IsAdAlreadyShowing() const { return _isAdAlreadyShowing; }
  void SetIsAdAlreadyShowing(bool showing) { _isAdAlreadyShowing = showing; }
  /// Ads are allowed for this placement, it is on, and it has a unit id.
  bool _isAdAllowed() const;
  /// The asset's name holds the name of its kind; these say when it does not.
  bool IsTypeNotCorrect() const;
  bool IsSETypeNotCorrect() const;

  void SetupLinkedAd(Ref<Ad> view) { _linkedAd = view; }
  void SetupAd(ClsAdData data) { _data = std::move(data); }
  void SetupAdId(std::string unitId) { _data.AdUnitId = std::move(unitId); }
  // The system's own bars around the game: shown, or hidden again.
  static void ShowSystemUI();
  static void ReapplyImmersiveUI();
  /// The file is only a record: every run starts from the asset's values.
  void SaveData() const;
  /// Who served the ad held now, as a debug line.
  virtual void LogResponseInfo() const {}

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
  void ShowAdViaFullpageAdCalled();
  void HideAdViaFullpageAdCalled();
  // Hooks for what needs no state of its own; they do nothing.
  void TryLoadAdCalled() {}
  void TryLoadAdPassed() {}
  void TryShowAdCalled() {}
  void TryShowAdPassed() {}

  /// A designer's note.
  std::string _description;
  EnmAdTypes AdType = EnmAdTypes::None;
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
  /// Shows what is held, or puts up the facade's loading screen, loads, and leaves the show pending.
  void LoadAndShow(bool holdsAd);
  void InitializeAdCalled();
  void ReloadAd();
  /// For delayed calls, which need an operation without arguments.
  void FncReloadAd() { ReloadAd(); }
  void AdFullScreenContentClosed();
  void AdFullScreenContentFailed();
  /// Traces what only needs noting (an impression, a click, the opening) and reports revenue.
  void NoteEvent(std::string_view subject, const AdEvent& event) const;
  /// Reports what the ad earned, with who served it.
  void AdPaid(const AdEvent& paid) const;
  void ChangeAdStatus(bool loaded) const;

  // An overlay steps aside for a full-page ad with these, and keeps its state.
  virtual void HideAdViaFullpageAd() {}
  virtual void ShowAdViaFullpageAd() {}

  void Trace(std::string_view message) const;
  void TraceError(std::string_view message) const;
  void TraceGrey(std::string_view message) const;

  /// Who served the ad loaded last.
  std::string _responseInfo;
  /// A show that waits for the load under way; only the app-open placement sets one.
  Callback<> ShowAdAction;
  bool _isThisAdCooldownActive = false;

 private:
  bool IsFullPage() const { return _properties.IsFullPageAd; }
  void SetState(EnmAdStates state);
  void Enter(EnmAdStates state, const Event<>& event);
  /// Raises a full-page action, if anything listens, as the placement's own call.
  void RaiseFullpageAction(RunWide<Action<>>& action);
  void AdCooldownComplete();
  void FullpageAdCooldownCompleted();
  void LeaveScreen();
  void BeginFullPage();
  void EndFullScreenContent();
  RoutineHandle StartGlobalCooldown();
  void ListenFullpageAdEvents();
  void IgnoreFullpageAdEvents();
  void HideAdOnFullpageAdOpen();
  void ShowAdOnFullpageAdClose();
  /// Takes down the loading screen that `LoadAndShow` put up.
  void EndLoadCover();

  EnmAdStates __adState = EnmAdStates::None;
  /// The state's name as last read or written, for a reader of the asset.
  mutable std::string _currentAdState = "None";
  bool _isInitialized = false;
  /// The overlay was showing when a full-page ad opened.
  bool _isAdAlreadyShowing = false;
  RoutineHandle _adCooldownHandle;
  RoutineHandle m_GlobalCooldown;
  bool m_CoversLoad = false;
  RoutineHandle m_CoverTimeout;
};

}  // namespace zelmar
