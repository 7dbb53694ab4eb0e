/*
 * Passes a click to the base button first and then to its own event, both only while usable.
 */
#include "missions/controls/Btn.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void Btn::Describe(TypeInfo<Btn>& type) { type.Base<Button>().Field("_onClick", &Btn::_onClick); }

void Btn::OnClick(const PointerEvent& event) {
  if (!IsUsable()) return;
  Button::OnClick(event);
  _onClick.InvokeGuarded();
}

}  // namespace zelmar
