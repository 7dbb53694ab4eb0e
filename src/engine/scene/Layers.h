#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace zelmar {

class Value;

inline constexpr int kLayerCount = 32;

/// The number of a layer named in data/engine.lua. Throws for an unknown name.
int LayerNumber(std::string_view name);

/// A set of layers. In data it is a layer's name, a list of names, or "Everything".
struct LayerMask {
  static constexpr LayerMask Everything() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  static LayerMask Named(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

void ReadValue(const Value& value, LayerMask& to);
Value WriteValue(LayerMask from);

}  // namespace zelmar
