/*
 * On start, fills an empty label with the cap of the key bound to a control, then sets whether its
 * object is active. An unbound control and a missing keyboard end the same way, with the object
 * switched off.
 */
#include "engine/ui/pointers/KeyHint.h"

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/pointers/KeyBindings.h"
#include "engine/ui/text/Text.h"
#include "platform/Platform.h"

namespace zelmar {
namespace {

/// The keys whose caps read otherwise than their names.
constexpr std::pair<Key, std::string_view> kCaps[] = {
    {Key::None, ""},
    {Key::Escape, "Esc"},
    {Key::Return, "Enter"},
    {Key::LeftShift, "Shift"},
    {Key::LeftControl, "Ctrl"},
    {Key::LeftAlt, "Alt"},
    {Key::MouseRight, "Right click"},
    {Key::LeftArrow, "<icon=arrow_back>"},
    {Key::RightArrow, "<icon=arrow_forward>"},
    {Key::UpArrow, "<icon=arrow_upward>"},
    {Key::DownArrow, "<icon=arrow_downward>"},
};

std::string_view CapOf(Key key) {
  // The table goes first, so its entries win over `KeyName`. `Key::None` yields an empty cap,
  // which is what later hides the object.
  const auto found = std::ranges::find(kCaps, key, &std::pair<Key, std::string_view>::first);
  if (found != std::end(kCaps)) return found->second;
  const std::string_view name = KeyName(key);
  // Keeps just the last character of such a name, so "Digit7" reads "7".
  return name.starts_with("Digit") ? name.substr(name.size() - 1) : name;
}

}  // namespace

void KeyHint::Describe(TypeInfo<KeyHint>& type) {
  type.Base<Widget>().Field("label", &KeyHint::label).Field("control", &KeyHint::control);
}

void KeyHint::OnStart() {
  const Ref<KeyBindings> bindings = Assets::Singleton<KeyBindings>();
  if (bindings && label->GetText().empty()) {
    label->SetText(
        std::string(CapOf(bindings->KeyFor(control.empty() ? Owner().Parent()->Name() : control))));
  }
  const bool hasKeyboard = Engine::Get().GetPlatform().GetDevice().Facts().hasKeyboard;
  // Comes after the label is written, because the text decides too.
  Owner().SetActive(hasKeyboard && !label->GetText().empty());
}

}  // namespace zelmar
