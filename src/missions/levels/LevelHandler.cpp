/*
 * Prepares a level's terrain and water once, and switches groups of objects after delays.
 * `SetupLevel` remembers the generator it was given, and `OnEnable` then has that generator make
 * the terrain. `FncEnable` and `FncDisable` schedule their groups and raise their event at once,
 * without waiting for the delays.
 */
#include "missions/levels/LevelHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/Delay.h"
#include "world/terrain/VerdexTerrainGenerator.h"

namespace zelmar {
namespace {

void HandleGroups(const List<ClsGosToHandleWithDelay>& groups, int groupIndex) {
  // With three groups, index 1 schedules the second alone, -1 schedules all three, and 3 schedules
  // none.
  for (int i = 0; i < groups.Count(); ++i) {
    if (groupIndex >= 0 && i != groupIndex) continue;
    // The call holds its own copy of the group, so it does not depend on the list still being
    // there when the delay ends.
    Delay::Method_Realtime_Tocsa([group = groups[i]] { group.Apply(); }, groups[i].Delay);
  }
}

}  // namespace

void ClsGosToHandleWithDelay::Describe(TypeInfo<ClsGosToHandleWithDelay>& type) {
  type.Field("GosToHandle", &ClsGosToHandleWithDelay::GosToHandle)
      .Field("Delay", &ClsGosToHandleWithDelay::Delay);
}

void ClsGoToHandleWithDelay::Describe(TypeInfo<ClsGoToHandleWithDelay>& type) {
  using Self = ClsGoToHandleWithDelay;
  type.Field("Go", &Self::Go)
      .Field("Activate", &Self::Activate)
      .Field("IsToActivate", &Self::IsToActivate)
      .Field("IsOn", &Self::IsOn)
      .Field("Delay", &Self::Delay);
}

// The delay may have outlasted the scene.
void ClsGosToHandleWithDelay::Apply() const {
  for (const ClsGoToHandle& entry : GosToHandle) {
    // An object that has gone in the meantime is skipped, and the rest of the group is still
    // switched.
    if (entry.Go) entry.ActivateGo();
  }
}

void LevelHandler::Describe(TypeInfo<LevelHandler>& type) {
  type.Field("_soMap", &LevelHandler::_soMap)
      .Field("_localVerdexTerrainGenerator", &LevelHandler::_localVerdexTerrainGenerator)
      .Field("_applyTerrainGeneratorValues", &LevelHandler::_applyTerrainGeneratorValues)
      .Field("_applyTerrainGeneratorValuesFromSO_Map", &LevelHandler::_applyTerrainGeneratorValuesFromSO_Map)
      .Field("_terrainGeneratorValues", &LevelHandler::_terrainGeneratorValues)
      .Field("_gosGroupToHandleOnEnableWithDelay", &LevelHandler::_gosGroupToHandleOnEnableWithDelay)
      .Field("_gosGroupToHandleOnDisableWithDelay", &LevelHandler::_gosGroupToHandleOnDisableWithDelay)
      .Field("_onEnable", &LevelHandler::_onEnable)
      .Field("_onDisable", &LevelHandler::_onDisable)
      .Operation("FncEnable", &LevelHandler::FncEnable)
      .Operation("FncDisable", &LevelHandler::FncDisable)
      .Operation("GetData", &LevelHandler::GetData);
}

void LevelHandler::SetupLevel(Ref<VerdexTerrainGenerator> generator, Ref<MeshRenderer> water) {
  // `std::exchange` sets the flag and returns its old value, so the first call passes and later
  // ones stop here, even if the first had no generator.
  if (std::exchange(_isLevelSetupComplete, true)) return;
  if (generator) {
    generator->Owner().SetActive(true);
    generator->SetupTerrain(_soMap, _applyTerrainGeneratorValuesFromSO_Map ? _soMap->TerrainGeneratorValues
                                                                           : _terrainGeneratorValues);
    _finalVerdexTerrainGenerator = generator;
  }
  // The water is set with or without a generator, so `_soMap` and `water` are always needed.
  water->SetSharedMaterial(_soMap->WaterMaterial);
}

void LevelHandler::OnEnable() {
  // Before `SetupLevel` has stored a generator, enabling the level makes no terrain.
  if (_finalVerdexTerrainGenerator) _finalVerdexTerrainGenerator->Initialize();
}

void LevelHandler::FncEnable(int groupIndex) {
  HandleGroups(_gosGroupToHandleOnEnableWithDelay, groupIndex);
  _onEnable.InvokeGuarded();
}

void LevelHandler::FncDisable(int groupIndex) {
  HandleGroups(_gosGroupToHandleOnDisableWithDelay, groupIndex);
  _onDisable.InvokeGuarded();
}

}  // namespace zelmar
