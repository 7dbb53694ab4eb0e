/*
 * Registers the event under the name that data uses to wire calls for the handlers.
 */
#include "framework/calls/Relays.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void Relay::Describe(TypeInfo<Relay>& type) { type.Field("calls", &Relay::calls); }

}  // namespace zelmar
