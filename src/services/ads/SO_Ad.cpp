#include "services/ads/SO_Ad.h"

#include <fmt/core.h>

#include "engine/data/RecordFile.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/run/Is.h"
#include "platform/services/AdService.h"
#include "services/ads/AdsManager.h"
#include "services/ads/views/Ad.h"
#include "services/analytics/SolarEngineEventLogger.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {
namespace {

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
      .Field("_debugColor", &ClsAdProperties::_debugColor);
}

void ClsAdEvents::ClsAdState::Describe(TypeInfo<ClsAdState>& type) {
  type.Field("Call", &ClsAdState::Call).Field("Fail", &ClsAdState::Fail).Field("Pass", &ClsAdState::Pass);
}

void ClsAdEvents::Describe(TypeInfo<ClsAdEvents>& type) {
  type.Field("OnLoadAd", &ClsAdEvents::OnLoadAd)
      .Field("OnShowAd", &ClsAdEvents::OnShowAd)
      .Field("OnHideAd", &ClsAdEvents::OnHideAd)
      .Field("OnDestroyAd", &ClsAdEvents::OnDestroyAd);
}

void SO_Ad::Describe(TypeInfo<SO_Ad>& type) {
  type.Base<SO_AdBase>()
      .Field("_data", &SO_Ad::_data)
      .Field("_properties", &SO_Ad::_properties)
      .Field("_events", &SO_Ad::_events)
      .Field("AdTypeSE", &SO_Ad::AdTypeSE)
      .Field("_alternateSoAd", &SO_Ad::_alternateSoAd)
      .Field("_canUseAlternateSoAdIfOff", &SO_Ad::_canUseAlternateSoAdIfOff)
      .Field("AdLoadedStatus", &SO_Ad::AdLoadedStatus)
      .ReadOnly("AdState", &SO_Ad::AdState)
      .Operation("SetupLinkedAd", &SO_Ad::SetupLinkedAd)
      .Operation("SetupAdId", &SO_Ad::SetupAdId)
      .Operation("SaveData", &SO_Ad::SaveData);
}

void SO_Ad::InitializeAd() {
  Trace("InitializeAd()");
  if (const Ref<SO_Ad> alternate = Alternate()) return alternate->InitializeAd();
  if (_data.IsOn && !_isInitialized) InitializeAdCalled();
}

void SO_Ad::PreloadAd() {
  if (_data.IsPreload) TryToLoadAd();
}

void SO_Ad::SaveData() const { SaveRecord(Name(), _data); }

Ref<SO_Ad> SO_Ad::Alternate() const {
  const bool standsIn =
      !_data.IsOn && _canUseAlternateSoAdIfOff && _alternateSoAd && _alternateSoAd->_data.IsOn;
  return standsIn ? _alternateSoAd : nullptr;
}

void SO_Ad::InitializeAdCalled() {
  Trace("InitializeAdCalled()");
  _isInitialized = true;
  _isThisAdCooldownActive = false;
  m_State = EnmAdStates::None;
}

void SO_Ad::LoadAdCalled() {
  Trace("LoadAdCalled()");
  if (!IsAdLoading()) Enter(EnmAdStates::Loading, _events.OnLoadAd.Call);
}

void SO_Ad::LoadAdPassed() {
  Trace("LoadAdPassed()");
  if (!IsAdLoaded()) Enter(EnmAdStates::Loaded, _events.OnLoadAd.Pass);
}

void SO_Ad::LoadAdFailed() {
  Trace("LoadAdFailed()");
  Enter(EnmAdStates::None, _events.OnLoadAd.Fail);
}

void SO_Ad::TryLoadAdFailed() {
  Trace("TryLoadAdFailed()");
  _events.OnLoadAd.Fail.InvokeGuarded();
}

void SO_Ad::ShowAdCalled() {
  Trace("ShowAdCalled()");
  if (IsAdShowing()) return;
  IsFullPage() ? BeginFullPage() : ListenFullpageAdEvents();
  Enter(EnmAdStates::Showing, _events.OnShowAd.Call);
}

void SO_Ad::ShowAdPassed() {
  Trace("ShowAdPassed()");
  if (m_State != EnmAdStates::Shown) Enter(EnmAdStates::Shown, _events.OnShowAd.Pass);
}

void SO_Ad::ShowAdFailed() {
  Trace("ShowAdFailed()");
  IgnoreFullpageAdEvents();
  Enter(EnmAdStates::None, _events.OnShowAd.Fail);
}

void SO_Ad::TryShowAdFailed() {
  Trace("TryShowAdFailed()");
  IgnoreFullpageAdEvents();
  _events.OnShowAd.Fail.InvokeGuarded();
}

void SO_Ad::HideAdCalled() {
  Trace("HideAdCalled()");
  if (IsFullPage() || IsAdLoaded()) return;
  LeaveScreen();
  _events.OnHideAd.InvokeGuarded();
}

void SO_Ad::DestroyAdCalled() {
  Trace("DestroyAdCalled()");
  if (IsAdLoaded()) return;
  if (!IsFullPage()) LeaveScreen();
  Enter(IsFullPage() ? EnmAdStates::Destroyed : m_State, _events.OnDestroyAd);
}

void SO_Ad::ReloadAd() {
  Trace("ReloadAd()");
  if (!IsFullPage() || _properties.IsAutoLoadAdAfterShow) TryToLoadAd();
}

void SO_Ad::AdFullScreenContentClosed() {
  Trace("AdFullScreenContentClosed()");
  m_GlobalCooldown.Stop();
  m_GlobalCooldown = StartGlobalCooldown();
  ShowAdPassed();
  EndFullScreenContent();
}

void SO_Ad::AdFullScreenContentFailed() {
  Trace("AdFullScreenContentFailed()");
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
      return SolarEngineEventLogger::TrackAdImpressionAdmob({event.amount, event.text}, {_responseInfo},
                                                            _data.AdUnitId, AdTypeSE);
    default: return;
  }
}

void SO_Ad::ChangeAdStatus(bool loaded) const {
  if (AdLoadedStatus) AdLoadedStatus->SetActive(loaded);
}

void SO_Ad::Trace(std::string_view message) const {
  if (Is::DebugBuild()) ExtensionMethods::DebugLog(*this, message, HexOf(_properties._debugColor));
}

void SO_Ad::TraceError(std::string_view message) const {
  if (Is::DebugBuild()) ExtensionMethods::DebugLogError(*this, message, HexOf(_properties._debugColor));
}

// Guarded, because a listener that fails must not keep the gates from opening again.
void SO_Ad::Enter(EnmAdStates state, const Event<>& event) {
  m_State = state;
  event.InvokeGuarded();
}

void SO_Ad::LeaveScreen() {
  _isAdAlreadyShowing = false;
  if (IsAdShowingOrShown()) m_State = EnmAdStates::Loaded;
  IgnoreFullpageAdEvents();
}

void SO_Ad::BeginFullPage() {
  if (!_isThisAdCooldownActive && _data.CooldownTime > 0) {
    _isThisAdCooldownActive = true;
    _adCooldownHandle.Stop();
    _adCooldownHandle = Scheduler::After(RealSeconds(_data.CooldownTime),
                                         {this, [this] { _isThisAdCooldownActive = false; }});
  }
  AdsManager::IsFullpageAdCooldownCompleted = false;
  AdsManager::FullpageAdOpen->InvokeGuarded();
}

void SO_Ad::EndFullScreenContent() {
  if (!IsFullPage()) {
    if (!_isAdAlreadyShowing) IgnoreFullpageAdEvents();
    return;
  }
  AdsManager::FullpageAdClose->InvokeGuarded();
  if (_properties.IsShowLoadingUi && AdsManager::Instance) AdsManager::Instance->HideAdLoadingUi();
}

RoutineHandle SO_Ad::StartGlobalCooldown() {
  if (!IsFullPage()) return {};
  return Scheduler::After(RealSeconds(DB_Firebase::Instance()->Data.FullpageAdCooldownTime),
                          [] { AdsManager::IsFullpageAdCooldownCompleted = true; });
}

void SO_Ad::ListenFullpageAdEvents() {
  const Callback<> onOpen{this, &SO_Ad::HideAdOnFullpageAdOpen};
  if (AdsManager::FullpageAdOpen->Contains(onOpen)) return;
  *AdsManager::FullpageAdOpen += onOpen;
  *AdsManager::FullpageAdClose += {this, &SO_Ad::ShowAdOnFullpageAdClose};
}

void SO_Ad::IgnoreFullpageAdEvents() {
  AdsManager::FullpageAdOpen->RemoveListenersOf(this);
  AdsManager::FullpageAdClose->RemoveListenersOf(this);
}

void SO_Ad::HideAdOnFullpageAdOpen() {
  Trace("HideAdOnFullpageAdOpen()");
  _isAdAlreadyShowing = IsAdShowingOrShown();
  HideAdViaFullpageAd();
}

void SO_Ad::ShowAdOnFullpageAdClose() {
  Trace("ShowAdOnFullpageAdClose()");
  if (std::exchange(_isAdAlreadyShowing, false)) ShowAdViaFullpageAd();
}

}  // namespace zelmar
