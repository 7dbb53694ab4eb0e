#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Turns one moment of an object's life into calls wired in data: `EnableHandler { calls = ... }`.
class Relay : public Component {
 public:
  static void Describe(TypeInfo<Relay>& type);

  Event<> calls;
};

class CreationHandler : public Relay {
  void OnCreate() override { calls.InvokeGuarded(); }
};

class EnableHandler : public Relay {
  void OnEnable() override { calls.InvokeGuarded(); }
};

class BeginHandler : public Relay {
  void OnStart() override { calls.InvokeGuarded(); }
};

class FrameHandler : public Relay {
  void OnFrame() override { calls.InvokeGuarded(); }
};

class DisableHandler : public Relay {
  void OnDisable() override { calls.InvokeGuarded(); }
};

}  // namespace zelmar
