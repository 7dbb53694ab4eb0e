/*
 * Raises the before event, one drawn event and the after event, in that order, on start. Running
 * the RunRandomEvent operation by itself draws again without the two outer events.
 */
#include "framework/events/PlayRandomEvent.h"

#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void PlayRandomEvent::ClsEvent::Describe(TypeInfo<ClsEvent>& type) {
  type.Field("Name", &ClsEvent::Name).Field("Event", &ClsEvent::Event);
}

void PlayRandomEvent::Describe(TypeInfo<PlayRandomEvent>& type) {
  type.Field("_beforeEventStackExecution", &PlayRandomEvent::_beforeEventStackExecution)
      .Field("_afterEventStackExecution", &PlayRandomEvent::_afterEventStackExecution)
      .Field("_events", &PlayRandomEvent::_events)
      .Operation("RunRandomEvent", &PlayRandomEvent::RunRandomEvent);
}

// With three entries the index must be 0, 1 or 2. The list needs at least one entry, and repeated
// draws may pick the same one.
void PlayRandomEvent::RunRandomEvent() { _events[Random().Range(0, _events.Count())].Event.InvokeGuarded(); }

void PlayRandomEvent::OnStart() {
  _beforeEventStackExecution.InvokeGuarded();
  RunRandomEvent();
  _afterEventStackExecution.InvokeGuarded();
}

}  // namespace zelmar
