#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class LevelHandler;
class MeshRenderer;
class VerdexTerrainGenerator;

/// Sets up the world for whichever of the scene's levels is being played.
class LevelsManager : public Component {
 public:
  struct ClsEvents {
    static void Describe(TypeInfo<ClsEvents>& type);

    Event<> OnLevelReset, OnLevelStart, OnLevelPass, OnLevelFail, OnLevelEnd;
  };

  static void Describe(TypeInfo<LevelsManager>& type);

  /// Group 0 is switched as the scene loads, and group 1 when the briefing ends.
  void ActivateLevel(int levelIndex, int groupIndex);

  void ResetLevel() { _events.OnLevelReset.Invoke(); }
  void StartLevel() { _events.OnLevelStart.Invoke(); }
  void LevelCompleted() { _events.OnLevelEnd.Invoke(); }
  void LevelPass();
  void LevelFail();

  static inline Ref<LevelsManager> Instance;

  Ref<VerdexTerrainGenerator> _terrainGenerator;
  Ref<MeshRenderer> _waterRenderer;
  /// Seconds meant to pass before a level comes on; levels come on at once, and nothing reads it.
  float _levelActivationDelay = 1;
  List<Ref<LevelHandler>> _levelHandlers;
  /// Nothing reads it.
  bool _isActivated = false;
  ClsEvents _events;

 private:
  void OnCreate() override;
};

}  // namespace zelmar
