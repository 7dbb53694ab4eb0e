#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "framework/calls/ClsGoToHandle.h"

namespace zelmar {

/// A turn in a level's course: switches objects, each to its `IsToActivate`, and raises an event.
class LevelPhase : public Component {
 public:
  static void Describe(TypeInfo<LevelPhase>& type);

  void TriggerEvent();

  List<ClsGoToHandle> _gosToHandle;
  Event<> _serialEvent;
};

}  // namespace zelmar
