/*
 * Sends one trigger to analytics, wired events, code callbacks and scene listeners, in that order.
 * Passing and failing are separate events that a trigger does not raise.
 */
#include "framework/events/SO_Event.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/events/EventListener.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void SO_Event::Describe(TypeInfo<SO_Event>& type) {
  type.Field("_description", &SO_Event::_description)
      .Field("_registeredToDetail", &SO_Event::_registeredToDetail)
      .Field("_calledByDetail", &SO_Event::_calledByDetail)
      .Field("_firebaseLogEvent", &SO_Event::_firebaseLogEvent)
      .Field("EngineEvent", &SO_Event::EngineEvent)
      .Field("_serialEvent", &SO_Event::_serialEvent)
      .Field("_onTrigger", &SO_Event::_onTrigger)
      .Field("_onPass", &SO_Event::_onPass)
      .Field("_onFail", &SO_Event::_onFail)
      .Operation("TriggerEvent", &SO_Event::TriggerEvent)
      .Operation("Passed", &SO_Event::Passed)
      .Operation("Failed", &SO_Event::Failed)
      .Operation("Completed", &SO_Event::Completed);
}

void SO_Event::TriggerEvent() {
  // Works on a copy, because the calls below may enable or disable listeners and so change the
  // list. A listener added meanwhile waits for the next trigger.
  const List<Ref<EventListener>> listeners = _eventListeners;
  Analytics::LogEvent(_firebaseLogEvent);
  _onTrigger.Invoke();
  _serialEvent.Invoke();
  _methodCallback.Invoke();
  for (const Ref<EventListener>& listener : listeners) {
    // An earlier call may have destroyed a listener that is still in the copy.
    if (listener) listener->TriggerEvent();
  }
}

}  // namespace zelmar
