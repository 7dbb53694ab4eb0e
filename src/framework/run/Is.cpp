#include "framework/run/Is.h"

#include "engine/Engine.h"
#include "framework/prefs/Prefs.h"
#include "framework/scenes/SO_Scenes.h"
#include "platform/Platform.h"
#include "services/ads/AdsManager.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

bool Is::DebugBuild() { return Engine::Get().GetPlatform().GetDevice().Facts().debugBuild; }

bool Is::PlaystoreVersion() {
  return DebugBuild() || Engine::Get().GetPlatform().GetDevice().Facts().installer == "com.android.vending";
}

bool Is::CanShowAds() { return AdsManager::IsAdsAllowed(); }

bool Is::InternetReachable() { return Engine::Get().GetPlatform().GetDevice().Facts().reachable; }

bool Is::CurrentSceneHangarScene() { return SO_Scenes::Instance()->Hangar->IsActive(); }

bool Is::TutorialNotPlayedAndSelectJetForTutorial() {
  const bool firstOpen = Prefs::GetBool(PrefKeys::FirstAppOpen, true);
  if (!Prefs::Store().Has(PrefKeys::TutorialPlayed)) Prefs::SetBool(PrefKeys::TutorialPlayed, !firstOpen);
  return firstOpen && DB_Firebase::Instance()->Data.IsSelectJetForTutorial;
}

}  // namespace zelmar
