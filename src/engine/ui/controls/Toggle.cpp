/*
 * Keeps one flag and activates objects to match it. A tap goes through SetOn, and so raises the
 * event only on a change. In an exclusive group the siblings switch off, and raise their own
 * events, before this toggle raises its own.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Ui.h"

namespace zelmar {

void Toggle::Describe(TypeInfo<Toggle>& type) {
  type.Base<Control>()
      .Property("isOn", &Toggle::IsOn, &Toggle::SetOn)
      .Field("shownWhenOn", &Toggle::shownWhenOn)
      .Field("shownWhenOff", &Toggle::shownWhenOff)
      .Field("exclusive", &Toggle::exclusive)
      .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
  if (on == m_On) return;
  SetOnWithoutNotice(on);
  if (Owner().IsInScene()) onValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutNotice(bool on) {
  m_On = on;
  // Outside the scene only the flag is kept; OnStart shows it later, without touching the
  // siblings.
  if (!Owner().IsInScene()) return;
  if (on && exclusive) SwitchSiblingsOff();
  Show();
}

void Toggle::OnClick(const PointerEvent&) {
  if (!IsUsable()) return;
  Ui::Get().onControlClicked.InvokeGuarded(*this);
  // Tapping an exclusive toggle that is already on asks for on again, and SetOn returns at once.
  SetOn(exclusive || !m_On);
}

void Toggle::Show() {
  for (const Ref<SceneObject>& object : shownWhenOn) object->SetActive(m_On);
  for (const Ref<SceneObject>& object : shownWhenOff) object->SetActive(!m_On);
}

void Toggle::SwitchSiblingsOff() {
  for (const Ref<SceneObject>& sibling : Owner().Parent()->Children()) {
    const Ref<Toggle> other = sibling->GetComponent<Toggle>();
    // This cannot go round in circles, because switching off never reaches SwitchSiblingsOff.
    if (other && other != this && other->exclusive) other->SetOn(false);
  }
}

}  // namespace zelmar
