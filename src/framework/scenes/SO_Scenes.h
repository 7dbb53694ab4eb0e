#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

/// The scenes' numbers, in the order of data/engine.lua.
enum class ScenesEnum {
  Splash,
  Tutorial,
  Hangar,
  JetSelection,
  Gameplay_Campaign,
  Gameplay_SeaOffensive,
  Gameplay_Survival,
  Gameplay_OneVsOne,
};

/// One scene of the game.
class SO_Scene : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Scene>& type);

  ScenesEnum SceneEnm() const { return _sceneEnm; }
  int BuildIndex() const { return static_cast<int>(_sceneEnm); }
  /// Whether this is the scene being played.
  bool IsActive() const;
  /// The number of the loaded scene of this name, or -1 when none is loaded.
  int GetSceneBuildIndex() const;

  /// The scene's name, for loads by name. (`Name()` is the asset's own.)
  std::string _name;
  ScenesEnum _sceneEnm = ScenesEnum::Splash;
};

/// Which scene plays which role. Code asks here rather than knowing scene numbers.
class SO_Scenes : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Scenes>& type);
  static Ref<SO_Scenes> Instance();

  Ref<SO_Scene> Splash;
  Ref<SO_Scene> Tutorial;
  Ref<SO_Scene> Hangar;
  Ref<SO_Scene> JetSelection;
  Ref<SO_Scene> HangarAttack;
  Ref<SO_Scene> GameplayCampaign;
  Ref<SO_Scene> GameplaySeaOffensive;
  Ref<SO_Scene> GameplaySurvival;
  Ref<SO_Scene> GameplayOneVsOne;
};

}  // namespace zelmar
