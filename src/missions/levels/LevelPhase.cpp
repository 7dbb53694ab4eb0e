/*
 * Carries out one phase of a level by switching its listed objects and then raising its event.
 */
#include "missions/levels/LevelPhase.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void LevelPhase::GoToHandle::Describe(TypeInfo<GoToHandle>& type) {
  type.Field("IsOn", &GoToHandle::IsOn)
      .Field("Go", &GoToHandle::Go)
      .Field("IsToActivate", &GoToHandle::IsToActivate);
}

void LevelPhase::Describe(TypeInfo<LevelPhase>& type) {
  type.Field("_gosToHandle", &LevelPhase::_gosToHandle)
      .Field("_serialEvent", &LevelPhase::_serialEvent)
      .Field("_serialEventOrg", &LevelPhase::_serialEventOrg)
      .Operation("TriggerEvent", &LevelPhase::TriggerEvent);
}

void LevelPhase::TriggerEvent() {
  // Entries apply in list order, so if an object is listed twice the later entry wins.
  for (const GoToHandle& entry : _gosToHandle) {
    if (entry.IsOn) entry.Go->SetActive(entry.IsToActivate);
  }
  // Raised last, so listeners find the objects already switched.
  _serialEvent.Invoke();
}

}  // namespace zelmar
