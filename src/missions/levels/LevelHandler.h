#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "framework/calls/ClsGoToHandle.h"
#include "world/terrain/SO_Map.h"

namespace zelmar {

class MeshRenderer;
class VerdexTerrainGenerator;

/// Objects that are switched together, so many real seconds after they are asked to.
struct ClsGosToHandleWithDelay {
  static void Describe(TypeInfo<ClsGosToHandleWithDelay>& type);

  void Apply() const;

  List<ClsGoToHandle> GosToHandle;
  float Delay = 0;
};

/// The root of one level. It knows the level's map, and has the terrain made when it is switched on.
class LevelHandler : public Component {
 public:
  static void Describe(TypeInfo<LevelHandler>& type);

  /// Acts only once.
  void SetupLevel(Ref<VerdexTerrainGenerator> generator, Ref<MeshRenderer> water);
  // A negative index stands for every group.
  void FncEnable(int groupIndex);
  void FncDisable(int groupIndex);

  Ref<SO_Map> _soMap;
  /// Otherwise the terrain is made from `_terrainGeneratorValues`.
  bool _applyTerrainGeneratorValuesFromSO_Map = true;
  ClsTerrainGeneratorValues _terrainGeneratorValues;
  List<ClsGosToHandleWithDelay> _gosGroupToHandleOnEnableWithDelay, _gosGroupToHandleOnDisableWithDelay;
  Event<> _onEnable, _onDisable;

 private:
  void OnEnable() override;

  Ref<VerdexTerrainGenerator> _finalVerdexTerrainGenerator;
  bool _isLevelSetupComplete = false;
};

}  // namespace zelmar
