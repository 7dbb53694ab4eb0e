#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "framework/calls/ClsGoToHandle.h"

namespace zelmar {

/// A turn in a level's course: switches objects, each to its `IsToActivate`, and raises an event.
class LevelPhase : public Component {
 public:
  struct GoToHandle {
    static void Describe(TypeInfo<GoToHandle>& type);

    /// Off, the entry does nothing.
    bool IsOn = true;
    Ref<SceneObject> Go;
    bool IsToActivate = false;
  };

  static void Describe(TypeInfo<LevelPhase>& type);

  void TriggerEvent();

  List<GoToHandle> _gosToHandle;
  Event<> _serialEvent;
  /// An earlier wiring of the phase, kept for reference; it is never raised.
  Event<> _serialEventOrg;
};

}  // namespace zelmar
