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

/// An object to switch, with a delay of its own that nothing reads.
struct ClsGoToHandleWithDelay : ClsGoToHandle {
  static void Describe(TypeInfo<ClsGoToHandleWithDelay>& type);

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
  /// The level's data is all in its handler and its map; this does nothing.
  void GetData() {}

  Ref<SO_Map> _soMap;
  /// A generator of the level's own, which the scene's shared one stands in for; nothing reads it.
  Ref<VerdexTerrainGenerator> _localVerdexTerrainGenerator;
  /// Nothing reads it: `_applyTerrainGeneratorValuesFromSO_Map` decides.
  bool _applyTerrainGeneratorValues = false;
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
