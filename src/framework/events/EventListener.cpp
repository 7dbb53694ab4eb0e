/*
 * Ties a listener's place in the event asset's list to its enabled state.
 */
#include "framework/events/EventListener.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/events/SO_Event.h"

namespace zelmar {

void EventListener::Describe(TypeInfo<EventListener>& type) {
  type.Field("_soEvent", &EventListener::_soEvent)
      .Field("_serialEvent", &EventListener::_serialEvent)
      .Operation("TriggerEvent", &EventListener::TriggerEvent);
}

void EventListener::OnEnable() {
  if (_soEvent) _soEvent->RegisterEventListener(this);
}

void EventListener::OnDisable() {
  // Registering appends without looking for duplicates, so skipping this would make a re-enabled
  // listener fire twice per trigger.
  if (_soEvent) _soEvent->UnregisterEventListener(this);
}

}  // namespace zelmar
