#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class SO_Event;

/// While enabled, turns each trigger of an event asset into calls wired in the scene.
class EventListener : public Component {
 public:
  static void Describe(TypeInfo<EventListener>& type);

  void TriggerEvent() { _serialEvent.Invoke(); }

  Ref<SO_Event> _soEvent;
  Event<> _serialEvent;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zelmar
