/*
 * Answers questions about the active scene, taking its number and name from SceneManager and the
 * scenes' roles from SO_Scenes.
 */
#include "framework/run/Temp.h"

#include "engine/scene/SceneManager.h"
#include "framework/scenes/SO_Scenes.h"

namespace zelmar {

int Temp::GetActiveSceneIndex() { return SceneManager::Active().number; }

const std::string& Temp::GetActiveSceneName() { return SceneManager::Active().name; }

int Temp::GetHangarSceneIndex() { return SO_Scenes::Instance()->Hangar->BuildIndex(); }

bool Temp::IsGameplayScene() {
  const SO_Scenes& scenes = *SO_Scenes::Instance();
  return scenes.GameplayCampaign->IsActive() || scenes.GameplaySeaOffensive->IsActive() ||
         scenes.GameplaySurvival->IsActive();
}

// Works by exclusion, so a newly added scene counts as playable until it is named here. The
// tutorial and the duel pass this test but fail IsGameplayScene.
bool Temp::IsPlayableScene() {
  const SO_Scenes& scenes = *SO_Scenes::Instance();
  return !scenes.Splash->IsActive() && !scenes.Hangar->IsActive() && !scenes.JetSelection->IsActive();
}

}  // namespace zelmar
