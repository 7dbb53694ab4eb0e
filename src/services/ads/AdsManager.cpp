#include "services/ads/AdsManager.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/Text.h"
#include "framework/jobs/SO_JobsManager.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "platform/Platform.h"
#include "services/ads/SO_Ads.h"
#include "services/ads/SO_AdsManager.h"
#include "services/ads/views/Ad.h"

namespace zelmar {
namespace {

constexpr float kSecondsPerDot = 0.3f;
constexpr int kMostDots = 3;

void SetShown(Ref<Canvas> canvas, bool shown) {
  if (canvas) canvas->SetEnabled(shown);
}

}  // namespace

void AdsManager::ClsUi::Describe(TypeInfo<ClsUi>& type) {
  type.Field("CnvAdLoading", &ClsUi::CnvAdLoading)
      .Field("CnvAppOpenAdLoading", &ClsUi::CnvAppOpenAdLoading)
      .Field("TrnLoadingIcon", &ClsUi::TrnLoadingIcon)
      .Field("RotateAngle", &ClsUi::RotateAngle)
      .Field("RotateSpeed", &ClsUi::RotateSpeed)
      .Field("TxtAdLoading", &ClsUi::TxtAdLoading)
      .Field("StrLoading", &ClsUi::StrLoading)
      .Field("CnvBannerAdPlaceHolder", &ClsUi::CnvBannerAdPlaceHolder)
      .Field("RectBannerAd", &ClsUi::RectBannerAd);
}

void AdsManager::Describe(TypeInfo<AdsManager>& type) {
  type.Field("_ads", &AdsManager::_ads)
      .Field("_ui", &AdsManager::_ui)
      .Operation("ShowAdLoadingUi", &AdsManager::ShowAdLoadingUi)
      .Operation("HideAdLoadingUi", &AdsManager::HideAdLoadingUi)
      .Operation("ToggleAppOpenAdLoadingUI", &AdsManager::ToggleAppOpenAdLoadingUI)
      .Operation("ShowBannerPlaceHolderUi", &AdsManager::ShowBannerPlaceHolderUi)
      .Operation("HideBannerPlaceHolderUi", &AdsManager::HideBannerPlaceHolderUi);
}

bool AdsManager::IsAdsAllowed() { return Is::PlaystoreVersion() && IsReady(SO_AdsManager::Instance()); }

bool AdsManager::CanLoadAds() { return Is::InternetReachable() && IsAdsAllowed(); }

bool AdsManager::CanShowFullpageAds() {
  return IsAdsAllowed() && !IsFullpageAdShowing() && IsFullpageAdCooldownCompleted;
}

bool AdsManager::IsFullpageAdShowing() {
  const auto& placements = SO_Ads::Instance()->FullpageAds;
  return std::any_of(placements.begin(), placements.end(),
                     [](const Ref<SO_Ad>& ad) { return ad->IsAdShowing(); });
}

void AdsManager::ShowAdLoadingUi() {
  m_LoadingAnimation.Stop();
  m_LoadingAnimation = StartRoutine(AnimateLoadingUi());
  SetShown(_ui.CnvAdLoading, true);
}

void AdsManager::HideAdLoadingUi() {
  m_LoadingAnimation.Stop();
  SetShown(_ui.CnvAdLoading, false);
}

void AdsManager::ToggleAppOpenAdLoadingUI(bool isOn) {
  const Ref<Canvas> cover = _ui.CnvAppOpenAdLoading;
  if (!cover || cover->IsEnabled() == isOn) return;
  cover->Owner().SetActive(isOn);
  cover->SetEnabled(isOn);
}

void AdsManager::ShowBannerPlaceHolderUi() { SetShown(_ui.CnvBannerAdPlaceHolder, true); }

void AdsManager::HideBannerPlaceHolderUi() { SetShown(_ui.CnvBannerAdPlaceHolder, false); }

void AdsManager::OnCreate() {
  if (Instance) {
    Destroy(this);
  } else {
    Instance = this;
    Owner().KeepAcrossScenes();
  }
  SO_JobsManager::Instance()->FncStart();
}

void AdsManager::OnStart() {
  SO_Ads& catalogue = *SO_Ads::Instance();
  catalogue.Interstitial_TutorialStart->_properties.IsOn = Is::TutorialNotPlayedAndSelectJetForTutorial();
  for (const Ref<Ad>& view : _ads) view->_linkedSoAd->SetupLinkedAd(view);
  StoreBannerPosition();
  catalogue.AppOpen->FncAwake();
}

void AdsManager::OnBackgroundChanged(bool inBackground) { AppStateChanged->InvokeGuarded(inBackground); }

void AdsManager::OnDestroy() {
  SO_JobsManager::Instance()->FncDestroy();
  SO_Ads::Instance()->AppOpen->FncOnDestroy();
}

void AdsManager::StoreBannerPosition() {
  if (!_ui.RectBannerAd) return;
  ShowBannerPlaceHolderUi();
  const glm::ivec2 corner = BannerCorner(*_ui.RectBannerAd);
  Prefs::SetInt(kBannerLeftKey, corner.x);
  Prefs::SetInt(kBannerTopKey, corner.y);
  HideBannerPlaceHolderUi();
}

glm::ivec2 AdsManager::BannerCorner(const UiRect& placeholder) {
  const Display& display = Engine::Get().GetPlatform().GetDisplay();
  const float pixelsPerDp = display.Density() / Display::kDefaultDensity;
  const Rect area = placeholder.Area();
  const Vec2 topLeft = placeholder.LocalToScreen({area.min.x, area.max.y});
  return {ToInt(topLeft.x / pixelsPerDp), ToInt((display.Size().y - topLeft.y) / pixelsPerDp)};
}

Routine AdsManager::AnimateLoadingUi() {
  for (float elapsed = 0;; elapsed += Time::RealDelta()) {
    const int dots = ToInt(elapsed / kSecondsPerDot) % (kMostDots + 1);
    if (_ui.TxtAdLoading) _ui.TxtAdLoading->SetText(_ui.StrLoading + std::string(dots, '.'));
    if (_ui.TrnLoadingIcon)
      _ui.TrnLoadingIcon->RotateLocally(Euler(_ui.RotateAngle * _ui.RotateSpeed * Time::RealDelta()));
    co_await NextFrame();
  }
}

}  // namespace zelmar
