#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace zelmar {

struct Names {
  /// Every name that a duel's opponent may go by.
  static List<std::string_view> Opponents();
};

}  // namespace zelmar
