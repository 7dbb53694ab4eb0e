#pragma once

#include <string>
#include <string_view>

namespace zelmar {

/// The services take 40 UTF-16 units; a longer name is cut, and that is logged as an error.
std::string FitEventName(std::string_view name);

}  // namespace zelmar
