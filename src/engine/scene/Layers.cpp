/*
 * Turns layer names from the engine settings into numbers and masks, and converts masks from and
 * to data values.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/reflection/Value.h"

namespace zelmar {

int LayerNumber(std::string_view name) {
  const auto& layers = Engine::Get().Settings().layers;
  const auto found = layers.find(name);
  if (found == layers.end()) throw DataError(fmt::format("there is no layer \"{}\"", name));
  return found->second;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // Layers 3 and 5 give 8 | 32 = 40.
  for (const std::string_view name : names) mask = mask | Only(LayerNumber(name));
  return mask;
}

void ReadValue(const Value& value, LayerMask& to) {
  if (value.IsNumber()) {
    // A number is taken as the bits themselves, which is the form WriteValue produces.
    to.bits = static_cast<std::uint32_t>(value.AsInteger());
  } else if (const auto* name = value.If<std::string>()) {
    // "Everything" is special only on its own; inside a list it is looked up like any layer name.
    to = *name == "Everything" ? LayerMask::Everything() : LayerMask::Named({*name});
  } else {
    // An empty list leaves an empty mask.
    to = {};
    for (const Value& item : value.AsList()) to = to | LayerMask::Named({item.AsText()});
  }
}

Value WriteValue(LayerMask from) { return from.bits; }

}  // namespace zelmar
