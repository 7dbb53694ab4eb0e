/*
 * Turns a type's mangled name into a short readable one.
 */
#include "engine/core/Names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace zelmar {

std::string ShortName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  // Searches back from the first `<`, so `a::B<c::D>` gives `B<c::D>`.
  return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

}  // namespace zelmar
