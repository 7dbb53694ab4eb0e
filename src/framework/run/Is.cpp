/*
 * Answers yes-or-no questions about the device, the ad services, the current scene and the first
 * run. Each answer is worked out anew on every call. CanShowAds builds on PlaystoreVersion, which
 * builds on DebugBuild, so a debug build passes the store check whatever its installer.
 */
#include "framework/run/Is.h"

#include "engine/Engine.h"
#include "framework/prefs/Prefs.h"
#include "framework/scenes/SO_Scenes.h"
#include "platform/Platform.h"
#include "services/ads/SO_AdsManager.h"
#include "services/config/DB_Firebase.h"
#include "services/config/SO_FirebaseRemoteConfig.h"

namespace zelmar {

bool Is::DebugBuild() { return Engine::Get().GetPlatform().GetDevice().Facts().debugBuild; }

bool Is::PlaystoreVersion() {
  return DebugBuild() || Engine::Get().GetPlatform().GetDevice().Facts().installer == "com.android.vending";
}

bool Is::CanShowAds() {
  const Ref<SO_AdsManager> ads = SO_AdsManager::Instance();
  // The order matters: `ads` is tested before it is asked about its plugin.
  return PlaystoreVersion() && SO_FirebaseRemoteConfig::Instance() && ads && ads->IsPluginInitialized();
}

bool Is::InternetReachable() { return Engine::Get().GetPlatform().GetDevice().Facts().reachable; }

bool Is::CurrentSceneHangarScene() { return SO_Scenes::Instance()->Hangar->IsActive(); }

bool Is::TutorialNotPlayedAndSelectJetForTutorial() {
  const bool firstOpen = Prefs::GetBool(PrefKeys::FirstAppOpen, true);
  // Asking also settles a missing TutorialPlayed value: false on a first opening, true where the
  // app was opened before. A value already stored is left alone.
  if (!Prefs::Store().Has(PrefKeys::TutorialPlayed)) Prefs::SetBool(PrefKeys::TutorialPlayed, !firstOpen);
  return firstOpen && DB_Firebase::Instance()->Data.IsSelectJetForTutorial;
}

}  // namespace zelmar
