#pragma once

#include <string>
#include <string_view>

namespace zelmar {

/// The scenes' numbers and names as constants, for reference. The game asks `SO_Scenes` instead.
struct Scenes {
  struct ClsScene {
    ClsScene(int index, std::string name) : Index(index), Name(std::move(name)) {}

    int Index;
    std::string Name;
  };

  static constexpr int Splash = 0;
  static constexpr int Tutorial = 1;
  static constexpr int Hangar = 2;
  static constexpr int JetSelection = 3;
  static constexpr int HangarAttack = 3;
  static constexpr int GamePlay_Campaign = 4;
  static constexpr int GamePlay_SeaOffensive = 5;
  static constexpr int GamePlay_SurvivalMode = 6;
  static constexpr int GamePlay_OneVsOne = 7;

  static inline const ClsScene Splash_Scene{Splash, "Splash"};
  static inline const ClsScene Tutorial_Scene{Tutorial, "Tutorial"};
  static inline const ClsScene Hangar_Scene{Hangar, "Hangar_Aircraft_Carrier"};
  static inline const ClsScene JetSelection_Scene{JetSelection, "JetSelection"};
  static inline const ClsScene GamePlay_Campaign_Scene{GamePlay_Campaign, "Gameplay_Campaign"};
  static inline const ClsScene GamePlay_SeaOffensive_Scene{GamePlay_SeaOffensive, "Gameplay_SeaOffensive"};
  static inline const ClsScene GamePlay_SurvivalMode_Scene{GamePlay_SurvivalMode, "Gameplay_Survival"};
  static inline const ClsScene GamePlay_OneVsOne_Scene{GamePlay_OneVsOne, "Gameplay_OneVsOne"};
  /// A placeholder.
  static inline const ClsScene _Scene{1, "_Scene"};

  // The numbers of the registry's entries.
  static int Splash_BuildIndex();
  static int Tutorial_BuildIndex();
  static int Hangar_BuildIndex();
  static int JetSelection_BuildIndex();
  static int HangarAttack_BuildIndex();
  static int GamePlay_Campaign_BuildIndex();
  static int GamePlay_SeaOffensive_BuildIndex();
  static int GamePlay_SurvivalMode_BuildIndex();
  /// 1 when the registry has no duel.
  static int GamePlay_OneVsOne_BuildIndex();
};

struct SceneUtil {
  /// The first scene of the build whose file is so named, or -1. Case counts.
  static int GetBuildIndexBySceneName(std::string_view name);
};

}  // namespace zelmar
