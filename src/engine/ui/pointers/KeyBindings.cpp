/*
 * Answers whether a set of keys is in use, and converts key sets and bindings to and from data. A
 * set acts as one key: it is held or struck as soon as one of its keys is, and an empty set is
 * neither.
 */
#include "engine/ui/pointers/KeyBindings.h"

#include "engine/input/Input.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

bool KeySet::IsHeld() const {
  return std::ranges::any_of(keys, [](Key key) { return Input::Get().IsHeld(key); });
}

bool KeySet::WentDown() const {
  // True for a second key of the set even while the first is still held.
  return std::ranges::any_of(keys, [](Key key) { return Input::Get().WentDown(key); });
}

void ReadValue(const Value& value, KeySet& to) {
  to.keys.clear();
  ReadItems(value, [&to](const Value& name) {
    const std::optional<Key> key = KeyNamed(name.AsText());
    // An unknown name is an error rather than a key silently left out.
    if (!key) name.ThrowExpected("the name of a key");
    to.keys.push_back(*key);
  });
}

Value WriteValue(const KeySet& from) {
  Table names;
  for (const Key key : from.keys) names.items.emplace_back(std::string(KeyName(key)));
  return names;
}

void KeyBindings::Press::Describe(TypeInfo<Press>& type) {
  type.Field("control", &Press::control).Field("keys", &Press::keys);
}

void KeyBindings::Steering::Describe(TypeInfo<Steering>& type) {
  type.Field("left", &Steering::left)
      .Field("right", &Steering::right)
      .Field("up", &Steering::up)
      .Field("down", &Steering::down)
      .Field("rampSeconds", &Steering::rampSeconds)
      .Field("stick", &Steering::stick)
      .Field("pad", &Steering::pad)
      .Field("padPixelsPerFrame", &Steering::padPixelsPerFrame)
      .Field("tiltDegrees", &Steering::tiltDegrees);
}

// The order of `presses` matters: `KeyFingers` derives each finger's number from the position in
// the list.
void KeyBindings::Describe(TypeInfo<KeyBindings>& type) {
  type.Field("presses", &KeyBindings::presses).Field("steering", &KeyBindings::steering);
}

Key KeyBindings::KeyFor(const std::string& control) const {
  const auto found = std::ranges::find(presses, control, &Press::control);
  // Only the first entry for a control counts; if its set is empty, later entries are not
  // consulted.
  return found == presses.end() || found->keys.keys.empty() ? Key::None : found->keys.keys.front();
}

}  // namespace zelmar
