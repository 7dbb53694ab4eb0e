#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "platform/Key.h"

namespace zelmar {

class EventStack;

/// A developer's stack of steps and shortcut keys. Outside debug builds it switches its object off.
class TestHandler : public Component {
 public:
  struct ClsTask {
    static void Describe(TypeInfo<ClsTask>& type);

    std::string Name;
    std::string Description;
    Key KeyCode = Key::None;
    Event<> EngineEvent;
  };

  static void Describe(TypeInfo<TestHandler>& type);

  Ref<EventStack> _startStack;
  /// Kept for designers; the handler reads neither.
  Ref<EventStack> _updateStack;
  List<ClsTask> _tasksInStart;
  List<ClsTask> _tasksInUpdate;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace zelmar
