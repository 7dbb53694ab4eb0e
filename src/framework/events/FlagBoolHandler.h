#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Raises its event the first time it is fired, and never again.
class FlagBoolHandler : public Component {
 public:
  static void Describe(TypeInfo<FlagBoolHandler>& type);

  void FireFlag();

  Event<> onFlagChanged;
  bool _isFlagged = false;
};

}  // namespace zelmar
