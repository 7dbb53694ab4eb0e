/*
 * Loads a scene by number behind a bar and holds it back until the routine lets it in. Enabling
 * the panel fetches the remote values for missions; starting it empties the bar and launches
 * RunLoad. That routine may try an advert, waits, begins the load, waits again and then follows
 * the progress frame by frame.
 */
#include "framework/legacy/Loading.h"

#include <cmath>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/graphics/Image.h"
#include "framework/run/Is.h"
#include "framework/scenes/SO_Scenes.h"
#include "services/ads/SO_Ads.h"
#include "services/config/SO_FirebaseRemoteConfig.h"

namespace zelmar {
namespace {
constexpr float kAdSeconds = 2;
constexpr float kHeldLoadSeconds = 3;
constexpr float kProgressTolerance = 1e-6f;
}  // namespace

void Loading::Describe(TypeInfo<Loading>& type) {
  type.Field("loadingBarFill", &Loading::loadingBarFill)
      .Field("sceneToload", &Loading::sceneToload)
      .ReadOnly("_soInterstitialAd_LvlSelectLoadingEnd", &Loading::_soInterstitialAd_LvlSelectLoadingEnd)
      .Operation("zUpdate", &Loading::zUpdate)
      .Operation("DestroyBannerAd_Large_Loading", &Loading::DestroyBannerAd_Large_Loading);
}

// Null when there is no ad catalogue, so callers must check the result.
Ref<SO_InterstitialAd> Loading::_soInterstitialAd_LvlSelectLoadingEnd() const {
  const Ref<SO_Ads> ads = SO_Ads::Instance();
  return ads ? ads->Interstitial_LvlSelectLoadingEnd : nullptr;
}

void FakeLoading::Describe(TypeInfo<FakeLoading>& type) {
  type.Field("container", &FakeLoading::container)
      .Operation("ShowlargeBannerEvent", &FakeLoading::ShowlargeBannerEvent)
      .Operation("HidelargeBannerEvent", &FakeLoading::HidelargeBannerEvent);
}

// A mission reads the remote values as soon as it is created, so they must be loaded before it comes.
void Loading::OnEnable() {
  // Relies on the build order: every scene numbered from the campaign scene upwards is treated as
  // a mission.
  if (sceneToload >= SO_Scenes::Instance()->GameplayCampaign->BuildIndex())
    SO_FirebaseRemoteConfig::Instance();
}

void Loading::OnStart() {
  loadingBarFill->SetFillAmount(0);
  StartRoutine(RunLoad());
}

Routine Loading::RunLoad() {
  if (!Is::TutorialNotPlayedAndSelectJetForTutorial())
    SO_Ads::Instance()->Interstitial_LvlSelectLoadingEnd->TryToShowAd();
  co_await Seconds(kAdSeconds);

  loading = SceneManager::LoadAsync(sceneToload);
  if (!loading) co_return;
  // Must be set before the wait below, or a quick load could switch scenes before the bar has
  // moved.
  loading->allowActivation = false;
  co_await Seconds(kHeldLoadSeconds);

  while (loading && !loading->IsDone()) {
    const float progress = loading->Progress();
    // Scaled so that the bar is full at kReadyProgress, the point at which the held load is let
    // in, and not at 1.
    loadingBarFill->SetFillAmount(progress / SceneLoad::kReadyProgress);
    // The scene has to be let in from inside the loop, which itself ends only when the load is
    // done. The tolerance allows for float rounding.
    if (std::abs(progress - SceneLoad::kReadyProgress) < kProgressTolerance && !loading->allowActivation)
      loading->allowActivation = true;
    co_await NextFrame();
  }
  co_await EndOfFrame();
  co_await NextFrame();
}

}  // namespace zelmar
