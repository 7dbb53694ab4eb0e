/*
 * Turns a tap into two notices, first the Ui-wide one and then the button's own; neither goes out
 * while IsUsable says no.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Ui.h"

namespace zelmar {
namespace {
constexpr float kPressedScale = 0.95f;
}

void Button::Describe(TypeInfo<Button>& type) {
  type.Base<Control>().Field("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

Button::Button() { pressedScale = kPressedScale; }

void Button::Click() {
  if (!IsUsable()) return;
  Ui::Get().onControlClicked.InvokeGuarded(*this);
  onClick.Invoke();
}

}  // namespace zelmar
