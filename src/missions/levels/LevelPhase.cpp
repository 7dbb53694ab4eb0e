#include "missions/levels/LevelPhase.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void LevelPhase::Describe(TypeInfo<LevelPhase>& type) {
  type.Field("_gosToHandle", &LevelPhase::_gosToHandle)
      .Field("_serialEvent", &LevelPhase::_serialEvent)
      .Operation("TriggerEvent", &LevelPhase::TriggerEvent);
}

void LevelPhase::TriggerEvent() {
  for (const ClsGoToHandle& entry : _gosToHandle) {
    if (entry.IsOn) entry.Go->SetActive(entry.IsToActivate);
  }
  _serialEvent.Invoke();
}

}  // namespace zelmar
