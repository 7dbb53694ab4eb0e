/*
 * Describes the nested event data to the reflection system, from the whole list down to one random
 * choice. Each level registers its own fields, because the executer holds a list of ClsEvent,
 * which in turn holds a list of ClsRandomEvent.
 */
#include "framework/events/EventExecuter.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void ClsEvent::ClsRandomEvent::Describe(TypeInfo<ClsRandomEvent>& type) {
  // A field added to the struct must be added here too, or the description will not contain it.
  type.Field("Name", &ClsRandomEvent::Name)
      .Field("IsOn", &ClsRandomEvent::IsOn)
      .Field("Events", &ClsRandomEvent::Events);
}

void ClsEvent::Describe(TypeInfo<ClsEvent>& type) {
  type.Field("Name", &ClsEvent::Name)
      .Field("IsOn", &ClsEvent::IsOn)
      .Field("DelayBeforeExecution", &ClsEvent::DelayBeforeExecution)
      .Field("DelayBeforeCompletion", &ClsEvent::DelayBeforeCompletion)
      .Field("RandomEvents", &ClsEvent::RandomEvents)
      .Field("OnExecution", &ClsEvent::OnExecution)
      .Field("OnComplete", &ClsEvent::OnComplete);
}

void EventExecuter::Describe(TypeInfo<EventExecuter>& type) {
  type.Field("_tasks", &EventExecuter::_tasks)
      .Field("_count", &EventExecuter::_count)
      .Field("_currentTaskIndex", &EventExecuter::_currentTaskIndex)
      .Operation("PlayRandomEvent", &EventExecuter::PlayRandomEvent);
}

}  // namespace zelmar
