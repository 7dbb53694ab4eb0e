/*
 * Fills a bar, then loads a scene chosen by a stored flag, held back until something lets it in.
 * RunSplash and OnFrame meet in `operation`: while the bar fills it is empty, and OnFrame returns
 * at once. After that the load is released when the device is offline, when the ad layer allows it
 * or doesn't exist, or when an advert reports that it was shown.
 */
#include "framework/legacy/SplashManager.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/graphics/Image.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "platform/Log.h"
#include "services/legacy/AdsEngineManager.h"
#include "services/legacy/FullpageUnits.h"

namespace zelmar {
namespace {
constexpr float kSplashSeconds = 12;
constexpr int kTutorialScene = 1;
constexpr int kHangarScene = 2;

/// By the first-run flag, which a restored cloud save sets; -1 for none.
int SceneAfterSplash(bool testing) {
  if (testing) return kHangarScene;
  // An absent flag reads as 0, and the read stores that 0, so a first run goes to the tutorial.
  switch (Prefs::GetInt(PrefKeys::GameInit)) {
    case 0: return kTutorialScene;
    case 1: return kHangarScene;
    default: return -1;
  }
}
}  // namespace

void SplashManager::Describe(TypeInfo<SplashManager>& type) {
  type.Field("progressBar", &SplashManager::progressBar)
      .Field("testing", &SplashManager::testing)
      .Field("AdShown", &SplashManager::AdShown)
      .Field("LetSceneToLoad", &SplashManager::LetSceneToLoad)
      .Field("flag", &SplashManager::flag)
      .Operation("LoadGameScene", &SplashManager::LoadGameScene)
      .Operation("SplashInterstitial_actionOnAdShown", &SplashManager::SplashInterstitial_actionOnAdShown)
      .Operation("SetQuality", &SplashManager::SetQuality);
}

void SplashManager::OnStart() { StartRoutine(RunSplash()); }

Routine SplashManager::RunSplash() {
  co_await FillTheLoadingBar(kSplashSeconds);
  SetQuality();
  if (const int scene = SceneAfterSplash(testing); scene >= 0) {
    operation = SceneManager::LoadAsync(scene);
    if (operation) operation->allowActivation = false;
  }
  if (const Ref<AdsEngineManager> ads = AdsEngineManager::Instance; ads && ads->splashInterstitial)
    ads->splashInterstitial->DestroyInterstitial();
}

Routine SplashManager::FillTheLoadingBar(float totalTime) {
  float elapsed = 0;
  // Tested before the frame's time is added, so the loop ends only once elapsed has passed
  // totalTime, and the bar has been given a full value by then. This is game time, so the time
  // scale stretches or shortens it.
  while (elapsed <= totalTime) {
    elapsed += Time::Delta();
    progressBar->SetFillAmount(elapsed / totalTime);
    co_await NextFrame();
  }
}

void SplashManager::OnFrame() {
  // The order counts: the load must be known to exist before it is dereferenced for
  // IsNetConnected. Offline, that call lets the load in itself and answers false, so flag stays
  // unset and the log line is skipped.
  if (!operation || flag || !IsNetConnected(*operation)) return;
  // Without the older ad layer there is no consent to wait for.
  const Ref<AdsEngineManager> ads = AdsEngineManager::Instance;
  if (ads && !ads->AllowSceneActivation) return;
  operation->allowActivation = true;
  LogInfo("Scene Loading TRUE");
  flag = true;
}

bool SplashManager::IsNetConnected(SceneLoad& load) const {
  if (Is::InternetReachable()) return true;
  load.allowActivation = true;
  return false;
}

void SplashManager::SplashInterstitial_actionOnAdShown() {
  // Doesn't wait for the ad layer's permission. A call that comes before the load has begun has no
  // effect later.
  if (operation) operation->allowActivation = true;
}

void SplashManager::SetQuality() { StaticMethods::SetQuality(); }

// The next scene starts at normal speed, whatever the time scale was during the splash.
void SplashManager::OnDestroy() { Time::SetScale(1); }

}  // namespace zelmar
