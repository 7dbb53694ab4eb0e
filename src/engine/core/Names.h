#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace zelmar {

/// The name of a class without its namespaces and outer classes.
std::string ShortName(const std::type_info& type);

/// Reads the last template argument, unqualified, out of a function signature as the compiler prints it.
constexpr std::string_view LastTemplateArgument(std::string_view signature) {
  signature.remove_suffix(1);
  return signature.substr(signature.find_last_of(": ") + 1);
}

namespace detail {

inline constexpr int kNamedEnumerators = 64;

template <auto value>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

// A value that has no enumerator prints as a cast.
constexpr std::string_view EnumeratorIn(std::string_view signature) {
  const std::string_view name = LastTemplateArgument(signature);
  const bool isCast = name.find(')') != std::string_view::npos || (name[0] >= '0' && name[0] <= '9');
  return isCast ? std::string_view() : name;
}

template <class E, int... values>
constexpr auto EnumeratorNames(std::integer_sequence<int, values...>) {
  return std::array{EnumeratorIn(Signature<static_cast<E>(values)>())...};
}

}  // namespace detail

/// The names of a scoped enumeration's values 0 to 63, empty where there is no enumerator.
template <class E>
requires std::is_enum_v<E> std::span<const std::string_view> EnumNames() {
  static constexpr auto kNames =
      detail::EnumeratorNames<E>(std::make_integer_sequence<int, detail::kNamedEnumerators>());
  return kNames;
}

/// The enumerator's name, or its number when it has none.
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
  const int number = static_cast<int>(value);
  const bool named = number >= 0 && number < detail::kNamedEnumerators && !EnumNames<E>()[number].empty();
  return named ? std::string(EnumNames<E>()[number]) : std::to_string(number);
}

}  // namespace zelmar
