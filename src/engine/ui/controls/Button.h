#pragma once

#include "engine/reflection/Event.h"
#include "engine/ui/controls/Control.h"

namespace zelmar {

/// Raises `onClick` when it is tapped.
class Button : public Control, public ClickListener {
 public:
  static void Describe(TypeInfo<Button>& type);

  Button();

  /// As if it had been tapped: does nothing unless it is usable.
  void Click();

  Event<> onClick;

 protected:
  void OnClick(const PointerEvent&) override { Click(); }
};

}  // namespace zelmar
