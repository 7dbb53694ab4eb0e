/*
 * Moves a placement through loading, showing and its end, raising the matching event at each step,
 * while the derived kinds do the actual loading and showing. A full-page show closes a gate shared
 * by all placements and raises `FullpageAdOpen`; overlays on screen listen for it, step aside, and
 * come back on `FullpageAdClose`. The end of the full-page ad starts a timer that opens the gate
 * again. Beside this runs the loading screen of `LoadAndShow`, which comes down when the load ends
 * or after a time limit, whichever is first.
 */
#include "services/ads/SO_Ad.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Names.h"
#include "engine/data/RecordFile.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/calls/StaticMethods.h"
#include "framework/run/Is.h"
#include "platform/Platform.h"
#include "platform/services/AdService.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsManagerFacade.h"
#include "services/ads/views/Ad.h"
#include "services/analytics/SolarEngineEventLogger.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

/// The rule under the close lines.
constexpr std::size_t kRuleLength = 106;
/// The longest a load asked for with a show may keep the loading screen up, as the app-open cover does.
constexpr float kLongestCoverSeconds = 8;

const char* Capitalised(bool flag) { return flag ? "True" : "False"; }

// Clamping keeps each channel to two digits: (1, 0, 0.2) becomes 255, 0 and 51, so "#FF0033", and
// a share of 1.5 still gives FF.
std::string HexOf(Color color) {
  const auto byte = [](float share) { return RoundToInt(Clamp01(share) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void ClsAdData::Describe(TypeInfo<ClsAdData>& type) {
  type.Field("AdUnitId", &ClsAdData::AdUnitId)
      .Field("IsOn", &ClsAdData::IsOn)
      .Field("IsPreload", &ClsAdData::IsPreload)
      .Field("IsImmortal", &ClsAdData::IsImmortal)
      .Field("CooldownTime", &ClsAdData::CooldownTime);
}

void ClsAdProperties::Describe(TypeInfo<ClsAdProperties>& type) {
  type.Field("IsOn", &ClsAdProperties::IsOn)
      .Field("IsUseLinkedAd", &ClsAdProperties::IsUseLinkedAd)
      .Field("IsFullPageAd", &ClsAdProperties::IsFullPageAd)
      .Field("IsAutoLoadAdAfterShow", &ClsAdProperties::IsAutoLoadAdAfterShow)
      .Field("IsShowLoadingUi", &ClsAdProperties::IsShowLoadingUi)
      .Field("AdShowDelayForLoadingUi", &ClsAdProperties::AdShowDelayForLoadingUi)
      .Field("_debugColor", &ClsAdProperties::_debugColor)
      .Field("TestAdUnitId", &ClsAdProperties::TestAdUnitId)
      .Field("IsRewardedAd", &ClsAdProperties::IsRewardedAd);
}

std::string ClsAdProperties::DebugColorCode() const { return HexOf(_debugColor); }

void ClsAdEvents::ClsAdState::Describe(TypeInfo<ClsAdState>& type) {
  type.Field("Call", &ClsAdState::Call).Field("Fail", &ClsAdState::Fail).Field("Pass", &ClsAdState::Pass);
}

void ClsAdEvents::Describe(TypeInfo<ClsAdEvents>& type) {
  type.Field("OnLoadAd", &ClsAdEvents::OnLoadAd)
      .Field("OnShowAd", &ClsAdEvents::OnShowAd)
      .Field("OnHideAd", &ClsAdEvents::OnHideAd)
      .Field("OnDestroyAd", &ClsAdEvents::OnDestroyAd)
      .Field("OnCloseAd", &ClsAdEvents::OnCloseAd);
}

// `__adState` and `AdState` both go through the traced getter and are read-only, so the state
// can't be set by name. `_currentAdState` is a plain field, but it is only a label: writing it
// does not move the placement.
void SO_Ad::Describe(TypeInfo<SO_Ad>& type) {
  type.Base<SO_AdBase>()
      .Field("_description", &SO_Ad::_description)
      .Field("AdType", &SO_Ad::AdType)
      .Field("_data", &SO_Ad::_data)
      .Field("_properties", &SO_Ad::_properties)
      .Field("_events", &SO_Ad::_events)
      .Field("AdTypeSE", &SO_Ad::AdTypeSE)
      .Field("_alternateSoAd", &SO_Ad::_alternateSoAd)
      .Field("_canUseAlternateSoAdIfOff", &SO_Ad::_canUseAlternateSoAdIfOff)
      .Field("AdLoadedStatus", &SO_Ad::AdLoadedStatus)
      .Field("_linkedAd", &SO_Ad::_linkedAd)
      .Field("_responseInfo", &SO_Ad::_responseInfo)
      .Field("_isThisAdCooldownActive", &SO_Ad::_isThisAdCooldownActive)
      .Field("_currentAdState", &SO_Ad::_currentAdState)
      .ReadOnly("__adState", &SO_Ad::AdState)
      .ReadOnly("_isInitialized", &SO_Ad::IsInitialized)
      .ReadOnly("AdState", &SO_Ad::AdState)
      .ReadOnly("IsAdShown", &SO_Ad::IsAdShown)
      .ReadOnly("Data", &SO_Ad::Data)
      .ReadOnly("Properties", &SO_Ad::Properties)
      .ReadOnly("Events", &SO_Ad::Events)
      .ReadOnly("_isAdAllowed", &SO_Ad::_isAdAllowed)
      .Property("IsAdAlreadyShowing", &SO_Ad::IsAdAlreadyShowing, &SO_Ad::SetIsAdAlreadyShowing)
      .Operation("IsTypeNotCorrect", &SO_Ad::IsTypeNotCorrect)
      .Operation("IsSETypeNotCorrect", &SO_Ad::IsSETypeNotCorrect)
      .Operation("SetupLinkedAd", &SO_Ad::SetupLinkedAd)
      .Operation("SetupAd", &SO_Ad::SetupAd)
      .Operation("SetupAdId", &SO_Ad::SetupAdId)
      .Operation("ShowSystemUI", &SO_Ad::ShowSystemUI)
      .Operation("ReapplyImmersiveUI", &SO_Ad::ReapplyImmersiveUI)
      .Operation("SaveData", &SO_Ad::SaveData)
      .Operation("LogResponseInfo", &SO_Ad::LogResponseInfo)
      .Operation("TryLoadAdCalled", &SO_Ad::TryLoadAdCalled)
      .Operation("TryLoadAdPassed", &SO_Ad::TryLoadAdPassed)
      .Operation("TryShowAdCalled", &SO_Ad::TryShowAdCalled)
      .Operation("TryShowAdPassed", &SO_Ad::TryShowAdPassed);
}

// Even a read refreshes `_currentAdState`, which is why that field is mutable.
EnmAdStates SO_Ad::AdState() const {
  _currentAdState = EnumName(__adState);
  TraceGrey("get.__adState:  " + _currentAdState);
  return __adState;
}

bool SO_Ad::IsAdLoadingOrLoaded() const {
  // Read once, so that both comparisons see the same value and debug builds trace one line instead
  // of two.
  const EnmAdStates state = AdState();
  return state == EnmAdStates::Loading || state == EnmAdStates::Loaded;
}

bool SO_Ad::IsAdShowingOrShown() const {
  const EnmAdStates state = AdState();
  return state == EnmAdStates::Showing || state == EnmAdStates::Shown;
}

bool SO_Ad::_isAdAllowed() const {
  return AdsManager::IsAdsAllowed(*this) && _data.IsOn && !_data.AdUnitId.empty();
}

// Looks for the kind's name anywhere in the asset's name, with case mattering, so prefixes and
// suffixes are allowed.
bool SO_Ad::IsTypeNotCorrect() const { return Name().find(EnumName(AdType)) == std::string::npos; }

bool SO_Ad::IsSETypeNotCorrect() const { return Name().find(EnumName(AdTypeSE)) == std::string::npos; }

void SO_Ad::ShowSystemUI() { Engine::Get().GetPlatform().GetDevice().SetImmersive(false); }

void SO_Ad::ReapplyImmersiveUI() { Engine::Get().GetPlatform().GetDevice().SetImmersive(true); }

void SO_Ad::InitializeAd() {
  Trace("InitializeAd()");
  // `Alternate` returns only a placement that is switched on, and such a placement has no
  // alternate of its own, so handing over ends after one step.
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->InitializeAd();
  if (_data.IsOn && !_isInitialized) InitializeAdCalled();
}

void SO_Ad::PreloadAd() {
  if (_data.IsPreload) TryToLoadAd();
}

void SO_Ad::SaveData() const { SaveRecord(Name(), _data); }

Ref<SO_Ad> SO_Ad::Alternate() const {
  // A switched-off placement gets a substitute only if the option allows it and the substitute is
  // itself on. Otherwise the result is null and the caller carries on with this placement.
  const bool standsIn =
      !_data.IsOn && _canUseAlternateSoAdIfOff && _alternateSoAd && _alternateSoAd->_data.IsOn;
  return standsIn ? _alternateSoAd : nullptr;
}

// The show stays pending for the app-open placement alone; every other kind takes the loading screen down
// when its load ends, or when it never begins, so that the screen never stands over the game for good.
void SO_Ad::LoadAndShow(bool holdsAd) {
  if (holdsAd) return TryToShowAd();
  if (AdsManagerFacade::Instance) AdsManagerFacade::Instance->ShowAdLoadingUi();
  // Set before the load starts, because a load that ends within `TryToLoadAd` calls `EndLoadCover`
  // at once and must find the flag.
  m_CoversLoad = true;
  // Each request gets the full limit. With requests at 0 and 5 seconds, the first timer would take
  // the screen down at 8, only 3 seconds into the second; stopped here, the limit moves to 13.
  m_CoverTimeout.Stop();
  m_CoverTimeout = Scheduler::After(RealSeconds(kLongestCoverSeconds), {this, &SO_Ad::EndLoadCover});
  TryToLoadAd();
  ShowAdAction = {this, [this] { TryToShowAd(); }};
  // Covers a load that was refused or never began. If the load has already ended, the screen is
  // down and this call does nothing.
  if (!IsAdLoading()) EndLoadCover();
}

void SO_Ad::EndLoadCover() {
  // Clearing the flag while testing it makes the load's end and the timeout harmless to each
  // other: whichever comes second returns here. It also keeps a placement from hiding a screen
  // that it did not put up.
  if (!std::exchange(m_CoversLoad, false)) return;
  m_CoverTimeout.Stop();
  // The facade passes the call to `AdsManager::Instance` without checking it, so both must exist.
  if (AdsManagerFacade::Instance && AdsManager::Instance) AdsManagerFacade::Instance->HideAdLoadingUi();
}

// Goes through `SetState` rather than `Enter`, so becoming ready raises no event.
void SO_Ad::InitializeAdCalled() {
  Trace("InitializeAdCalled()");
  _isInitialized = true;
  _isThisAdCooldownActive = false;
  SetState(EnmAdStates::None);
}

void SO_Ad::LoadAdCalled() {
  Trace("LoadAdCalled()");
  // A repeated call during a load raises no second `OnLoadAd.Call`.
  if (!IsAdLoading()) Enter(EnmAdStates::Loading, _events.OnLoadAd.Call);
}

void SO_Ad::LoadAdPassed() {
  Trace("LoadAdPassed()");
  if (!IsAdLoaded()) Enter(EnmAdStates::Loaded, _events.OnLoadAd.Pass);
  // Outside the condition, so that the screen comes down even when the ad already counted as
  // loaded.
  EndLoadCover();
}

void SO_Ad::LoadAdFailed() {
  Trace("LoadAdFailed()");
  Enter(EnmAdStates::None, _events.OnLoadAd.Fail);
  EndLoadCover();
}

// For a request that could not be made. Unlike `LoadAdFailed` it leaves the state alone, so an ad
// already held stays `Loaded`, while listeners still hear the failure.
void SO_Ad::TryLoadAdFailed() {
  Trace("TryLoadAdFailed()");
  _events.OnLoadAd.Fail.InvokeGuarded();
  EndLoadCover();
}

void SO_Ad::ShowAdCalled() {
  Trace("ShowAdCalled()");
  // Without this, a second call for the same show would raise `FullpageAdOpen` again.
  if (IsAdShowing()) return;
  // Runs before the state's event, so that a listener of `OnShowAd.Call` already finds the gate
  // closed, or the overlay already listening for full-page ads.
  IsFullPage() ? BeginFullPage() : ListenFullpageAdEvents();
  Enter(EnmAdStates::Showing, _events.OnShowAd.Call);
}

void SO_Ad::ShowAdPassed() {
  Trace("ShowAdPassed()");
  if (!IsAdShown()) Enter(EnmAdStates::Shown, _events.OnShowAd.Pass);
}

void SO_Ad::ShowAdFailed() {
  Trace("ShowAdFailed()");
  IgnoreFullpageAdEvents();
  Enter(EnmAdStates::None, _events.OnShowAd.Fail);
}

// The counterpart of `TryLoadAdFailed`: the show never started, so the state stays and only the
// event is raised.
void SO_Ad::TryShowAdFailed() {
  Trace("TryShowAdFailed()");
  IgnoreFullpageAdEvents();
  _events.OnShowAd.Fail.InvokeGuarded();
}

void SO_Ad::HideAdCalled() {
  Trace("HideAdCalled()");
  // A full-page ad can't be hidden from here, and a `Loaded` one is not on screen. In the other
  // states the event is raised even if nothing was showing.
  if (IsFullPage() || IsAdLoaded()) return;
  LeaveScreen();
  _events.OnHideAd.InvokeGuarded();
  Trace("HideAdCalled() 1");
}

void SO_Ad::DestroyAdCalled() {
  Trace("DestroyAdCalled()");
  if (IsAdLoaded()) return;
  Trace("DestroyAdCalled() 1");
  // Only a full-page placement enters `Destroyed`; an overlay goes through `LeaveScreen`, which
  // also ends its listening.
  if (IsFullPage()) return Enter(EnmAdStates::Destroyed, _events.OnDestroyAd);
  LeaveScreen();
  _events.OnDestroyAd.InvokeGuarded();
}

void SO_Ad::ShowAdViaFullpageAdCalled() { Trace("ShowAdViaFullpageAdCalled()"); }

void SO_Ad::HideAdViaFullpageAdCalled() { Trace("HideAdViaFullpageAdCalled()"); }

void SO_Ad::ReloadAd() {
  Trace("ReloadAd()");
  // Overlays reload each time; a full-page placement does so only when its properties ask for it.
  if (!IsFullPage() || _properties.IsAutoLoadAdAfterShow) TryToLoadAd();
}

void SO_Ad::AdFullScreenContentClosed() {
  const std::string rule(kRuleLength, '-');
  Trace("AdFullScreenContentClosed()");
  Trace("AdFullScreenContentClosed() 1 " + rule);
  // Stops the timer of an earlier close, which could otherwise open the gate before this cooldown
  // has run its full length.
  m_GlobalCooldown.Stop();
  m_GlobalCooldown = StartGlobalCooldown();
  Trace("AdFullScreenContentClosed() 2 " + rule);
  Trace(
      fmt::format("AdFullScreenContentClosed()._properties.IsFullPageAd {} && _properties.IsShowLoadingUi {}",
                  Capitalised(_properties.IsFullPageAd), Capitalised(_properties.IsShowLoadingUi)));
  // `OnShowAd.Pass` is raised before `FullpageAdClose`, so the placement is already `Shown` when
  // the overlays are told to return.
  ShowAdPassed();
  EndFullScreenContent();
}

// Follows the path of a close, but reports `OnShowAd.Fail` and returns to `None`. The closing
// action is still raised, because overlays may have hidden when the show began.
void SO_Ad::AdFullScreenContentFailed() {
  Trace("AdFullScreenContentFailed()");
  Trace("AdFullScreenContentFailed() 1");
  StartGlobalCooldown();
  ShowAdFailed();
  EndFullScreenContent();
}

void SO_Ad::NoteEvent(std::string_view subject, const AdEvent& event) const {
  switch (event.kind) {
    case AdEvent::Kind::Opened: return Trace(fmt::format("{} full screen content opened.", subject));
    case AdEvent::Kind::Impression: return Trace(fmt::format("{} recorded an impression.", subject));
    case AdEvent::Kind::Clicked: return Trace(fmt::format("{} was clicked.", subject));
    case AdEvent::Kind::Paid:
      Trace(fmt::format("{} paid {} {}.", subject, event.amount, event.text));
      return AdPaid(event);
    // Kinds without a case above pass without a trace.
    default: return;
  }
}

void SO_Ad::AdPaid(const AdEvent& paid) const {
  SolarEngineEventLogger::TrackAdImpressionAdmob({paid.amount, paid.text}, {_responseInfo}, _data.AdUnitId,
                                                 AdTypeSE);
}

void SO_Ad::ChangeAdStatus(bool loaded) const {
  if (AdLoadedStatus) AdLoadedStatus->SetActive(loaded);
}

void SO_Ad::Trace(std::string_view message) const {
  // Only the output depends on the build; callers have put the message together before this test.
  if (Is::DebugBuild()) ExtensionMethods::DebugLog(*this, message, _properties.DebugColorCode());
}

void SO_Ad::TraceError(std::string_view message) const {
  if (Is::DebugBuild()) ExtensionMethods::DebugLogError(*this, message, _properties.DebugColorCode());
}

void SO_Ad::TraceGrey(std::string_view message) const {
  if (Is::DebugBuild()) ExtensionMethods::DebugLog(*this, message, Colors::Grey);
}

// The sole writer of `__adState`. It traces the new name itself, since going through `AdState`
// would add a second line for the read.
void SO_Ad::SetState(EnmAdStates state) {
  _currentAdState = EnumName(state);
  TraceGrey("set.__adState value:  " + _currentAdState);
  __adState = state;
}

// Guarded, because a listener that fails must not keep the gates from opening again.
void SO_Ad::Enter(EnmAdStates state, const Event<>& event) {
  // The state comes first, so listeners read the new one and may move on from it. A listener of
  // `OnLoadAd.Fail` that starts another load leaves the placement in `Loading`, not in `None`.
  SetState(state);
  event.InvokeGuarded();
}

void SO_Ad::LeaveScreen() {
  // Cleared so that a later `FullpageAdClose` does not bring back an overlay that was hidden on
  // purpose.
  _isAdAlreadyShowing = false;
  // Only an ad that was on screen falls back to `Loaded`; `None` and `Loading` stay as they are.
  if (IsAdShowingOrShown()) SetState(EnmAdStates::Loaded);
  IgnoreFullpageAdEvents();
}

void SO_Ad::BeginFullPage() {
  // The placement's own cooldown counts from the start of the show: with a `CooldownTime` of 30 it
  // ends 30 seconds after this call, however long the ad ran. The shared one counts from the ad's
  // end. A time of 0 means no cooldown, and one already running is not extended.
  if (!_isThisAdCooldownActive && _data.CooldownTime > 0) {
    _isThisAdCooldownActive = true;
    _adCooldownHandle.Stop();
    _adCooldownHandle = Scheduler::After(RealSeconds(_data.CooldownTime), {this, &SO_Ad::AdCooldownComplete});
  }
  // Closed before the action is raised, so that nothing reacting to `FullpageAdOpen` finds the
  // gate still open.
  AdsManager::IsFullpageAdCooldownCompleted = false;
  RaiseFullpageAction(AdsManager::FullpageAdOpen);
}

void SO_Ad::AdCooldownComplete() {
  _isThisAdCooldownActive = false;
  TraceGrey("AdCooldownComplete()");
}

void SO_Ad::EndFullScreenContent() {
  if (!IsFullPage()) {
    // An overlay that stepped aside for a full-page ad keeps listening, since it needs
    // `FullpageAdClose` to come back.
    if (!_isAdAlreadyShowing) IgnoreFullpageAdEvents();
    return;
  }
  RaiseFullpageAction(AdsManager::FullpageAdClose);
  if (_properties.IsShowLoadingUi && AdsManager::Instance) AdsManager::Instance->HideAdLoadingUi();
}

// Guarded inside, because a listener that fails must not keep the others from hearing.
void SO_Ad::RaiseFullpageAction(RunWide<Action<>>& action) {
  if (!action->HasListeners()) return;
  // The lambda holds `action` by reference, which is sound because the callers pass static members
  // of `AdsManager`.
  StaticMethods::InvokeAction({this, [&action] { action->InvokeGuarded(); }}, *this);
}

RoutineHandle SO_Ad::StartGlobalCooldown() {
  // The length is read at each start, so a changed configuration value counts from the next
  // cooldown on.
  return Scheduler::After(RealSeconds(DB_Firebase::Instance()->Data.FullpageAdCooldownTime),
                          {this, &SO_Ad::FullpageAdCooldownCompleted});
}

// An overlay's own full-screen content waits too, but its end opens nothing.
void SO_Ad::FullpageAdCooldownCompleted() {
  TraceGrey("FullpageAdCooldownCompleted()");
  if (IsFullPage()) AdsManager::IsFullpageAdCooldownCompleted = true;
}

void SO_Ad::ListenFullpageAdEvents() {
  if (IsFullPage()) return Trace("ListenFullpageAdEvents()");
  Trace("ListenFullpageAdEvents() 1. Callback Action added.");
  const Callback<> onOpen{this, &SO_Ad::HideAdOnFullpageAdOpen};
  // An overlay can be shown many times without being hidden between. Registering twice would make
  // it step aside and return twice for one full-page ad.
  if (!AdsManager::IsMethodRegistered(*AdsManager::FullpageAdOpen, onOpen)) {
    Trace("ListenFullpageAdEvents() 2. Callback Action added. AdsManager.FullpageAdOpen()");
    *AdsManager::FullpageAdOpen += onOpen;
  }
  const Callback<> onClose{this, &SO_Ad::ShowAdOnFullpageAdClose};
  if (!AdsManager::IsMethodRegistered(*AdsManager::FullpageAdClose, onClose)) {
    Trace("ListenFullpageAdEvents() 3. Callback Action added. AdsManager.FullpageAdClose()");
    *AdsManager::FullpageAdClose += onClose;
  }
}

void SO_Ad::IgnoreFullpageAdEvents() {
  // Full-page placements never registered, so for them this only traces, and the failure paths can
  // call it for either kind.
  if (IsFullPage()) return Trace("IgnoreFullpageAdEvents()");
  Trace("IgnoreFullpageAdEvents(). Callback Action removed.");
  AdsManager::FullpageAdOpen->RemoveListenersOf(this);
  AdsManager::FullpageAdClose->RemoveListenersOf(this);
}

void SO_Ad::HideAdOnFullpageAdOpen() {
  Trace("HideAdOnFullpageAdOpen()");
  // Noted before the overlay steps aside. One that was merely `Loaded` gets false here and so does
  // not appear when the full-page ad closes.
  if (!IsFullPage()) _isAdAlreadyShowing = IsAdShowingOrShown();
  HideAdViaFullpageAd();
}

void SO_Ad::ShowAdOnFullpageAdClose() {
  Trace("ShowAdOnFullpageAdClose()");
  // Reading and clearing in one step means that a second close without an open between shows
  // nothing.
  if (std::exchange(_isAdAlreadyShowing, false)) ShowAdViaFullpageAd();
}

}  // namespace zelmar
