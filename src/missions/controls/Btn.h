#pragma once

#include "engine/ui/controls/Button.h"

namespace zelmar {

/// A button with a second event, whose calls are all made even when one of them fails.
class Btn : public Button {
 public:
  static void Describe(TypeInfo<Btn>& type);

  Event<> _onClick;

 private:
  void OnClick(const PointerEvent& event) override;
};

}  // namespace zelmar
