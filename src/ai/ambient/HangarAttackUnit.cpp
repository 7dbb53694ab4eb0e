/*
 * Joins a jet to a flock while it is enabled. OnEnable() revives the pilot and registers the unit,
 * the flock later calls Initialize() to start the wandering, and OnDisable() takes the unit off
 * the flock's list.
 */
#include "ai/ambient/HangarAttackUnit.h"

#include "ai/ambient/FlockHandler.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "ai/units/NpcHandler.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {

void HangarAttackUnit::Describe(TypeInfo<HangarAttackUnit>& type) {
  type.Field("_npcHandler", &HangarAttackUnit::_npcHandler)
      .Field("_flyMovement", &HangarAttackUnit::_flyMovement)
      .Field("_flockHandler", &HangarAttackUnit::_flockHandler)
      .Operation("StartMovement", &HangarAttackUnit::StartMovement);
}

void HangarAttackUnit::Initialize(Ref<FlockHandler> flockHandler, Vec3 rangeValue,
                                  Vec3 /*randomStartPoint*/) {
  // A flock that was set in data or found earlier is kept, so that unregistering goes to the one
  // that holds the unit.
  if (!_flockHandler) _flockHandler = flockHandler;
  _flyMovement->RangeValue = rangeValue;
  _flyMovement->zStart();
}

void HangarAttackUnit::OnEnable() {
  _npcHandler->EnableNpc();
  AIFighterLifeSystem& life = *_npcHandler->Scripts.FighterLifeSystem;
  life.IsNpcResetDone = false;
  life.ResetLifeToMax();
  RegisterUnit();
}

void HangarAttackUnit::OnDisable() {
  _npcHandler->DisableNpc();
  UnregisterUnit();
}

void HangarAttackUnit::RegisterUnit() {
  // The search result is stored, so later enables skip the search. With no flock in the scene the
  // unit simply stays unregistered.
  if (!_flockHandler) _flockHandler = FindComponent<FlockHandler>();
  if (_flockHandler) _flockHandler->RegisterHangarAttackUnit(this);
}

void HangarAttackUnit::UnregisterUnit() {
  if (_flockHandler) _flockHandler->UnregisterHangarAttackUnit(this);
}

}  // namespace zelmar
