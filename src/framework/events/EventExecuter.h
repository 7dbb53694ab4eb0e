#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// One entry of a designer's list of timed events. The game keeps it as data; nothing runs it.
struct ClsEvent {
  struct ClsRandomEvent {
    static void Describe(TypeInfo<ClsRandomEvent>& type);

    std::string Name;
    bool IsOn = true;
    List<Event<>> Events;
  };

  static void Describe(TypeInfo<ClsEvent>& type);

  std::string Name;
  bool IsOn = true;
  /// Seconds.
  float DelayBeforeExecution = 0;
  float DelayBeforeCompletion = 0;
  List<ClsRandomEvent> RandomEvents;
  Event<> OnExecution;
  Event<> OnComplete;
};

/// Holds a list of events for scenes that describe one; it has no behaviour of its own.
class EventExecuter : public Component {
 public:
  static void Describe(TypeInfo<EventExecuter>& type);

  /// Does nothing.
  void PlayRandomEvent() {}

  List<ClsEvent> _tasks;
  int _count = 0;
  int _currentTaskIndex = 0;
};

}  // namespace zelmar
