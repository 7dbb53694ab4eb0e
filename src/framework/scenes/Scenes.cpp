/*
 * Finds a scene's build number, either through its `SO_Scenes` entry or by its file name in the
 * engine's scene list.
 */
#include "framework/scenes/Scenes.h"

#include <filesystem>

#include "engine/Engine.h"
#include "framework/scenes/SO_Scenes.h"

namespace zelmar {
namespace {

constexpr int kWithoutDuel = 1;

// The pointer to member picks the entry, which must be set because it is used untested.
int NumberOf(Ref<SO_Scene> SO_Scenes::*entry) { return ((*SO_Scenes::Instance()).*entry)->BuildIndex(); }

}  // namespace

int Scenes::Splash_BuildIndex() { return NumberOf(&SO_Scenes::Splash); }
int Scenes::Tutorial_BuildIndex() { return NumberOf(&SO_Scenes::Tutorial); }
int Scenes::Hangar_BuildIndex() { return NumberOf(&SO_Scenes::Hangar); }
int Scenes::JetSelection_BuildIndex() { return NumberOf(&SO_Scenes::JetSelection); }
int Scenes::HangarAttack_BuildIndex() { return NumberOf(&SO_Scenes::HangarAttack); }
int Scenes::GamePlay_Campaign_BuildIndex() { return NumberOf(&SO_Scenes::GameplayCampaign); }
int Scenes::GamePlay_SeaOffensive_BuildIndex() { return NumberOf(&SO_Scenes::GameplaySeaOffensive); }
int Scenes::GamePlay_SurvivalMode_BuildIndex() { return NumberOf(&SO_Scenes::GameplaySurvival); }

int Scenes::GamePlay_OneVsOne_BuildIndex() {
  const Ref<SO_Scene> duel = SO_Scenes::Instance()->GameplayOneVsOne;
  // Tested first, as this entry may be empty.
  return duel ? duel->BuildIndex() : kWithoutDuel;
}

int SceneUtil::GetBuildIndexBySceneName(std::string_view name) {
  const List<std::string>& scenes = Engine::Get().Settings().scenes;
  for (int number = 0; number < scenes.Count(); ++number) {
    // Folder and extension are dropped before comparing: `levels/Hangar.scene` matches `Hangar`,
    // and its position in the list is the number returned.
    if (std::filesystem::path(scenes[number]).stem().string() == name) return number;
  }
  return -1;
}

}  // namespace zelmar
