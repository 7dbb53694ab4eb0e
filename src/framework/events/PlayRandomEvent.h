#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Raises one event of its list, drawn at random, when it starts.
class PlayRandomEvent : public Component {
 public:
  struct ClsEvent {
    static void Describe(TypeInfo<ClsEvent>& type);

    std::string Name;
    zelmar::Event<> Event;
  };

  static void Describe(TypeInfo<PlayRandomEvent>& type);

  void RunRandomEvent();

  Event<> _beforeEventStackExecution;
  Event<> _afterEventStackExecution;
  List<ClsEvent> _events;

 private:
  void OnStart() override;
};

}  // namespace zelmar
