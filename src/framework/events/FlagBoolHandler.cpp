/*
 * Lets the event through once, guarded by a flag that is itself a described field.
 */
#include "framework/events/FlagBoolHandler.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void FlagBoolHandler::Describe(TypeInfo<FlagBoolHandler>& type) {
  type.Field("onFlagChanged", &FlagBoolHandler::onFlagChanged)
      .Field("_isFlagged", &FlagBoolHandler::_isFlagged)
      .Operation("FireFlag", &FlagBoolHandler::FireFlag);
}

void FlagBoolHandler::FireFlag() {
  // The flag is set before the event is raised, so a call that fires it again from inside does
  // nothing.
  if (!std::exchange(_isFlagged, true)) onFlagChanged.InvokeGuarded();
}

}  // namespace zelmar
