#pragma once

#include <string>

#include <fmt/core.h>

#include "framework/run/Constants.h"

namespace zelmar {

/// The preference keys of the campaign's and the sea offensive's levels, which are numbered from 1.
namespace LevelKeys {

inline const char* Prefix(int mode) { return mode == zModes::SeaOffensive ? "SeaOffensiveLevel" : "Level"; }
inline std::string Played(int mode, int level) { return fmt::format("{}{}Played", Prefix(mode), level); }
inline std::string Unlocked(int mode, int level) { return fmt::format("{}{}Unlocked", Prefix(mode), level); }

}  // namespace LevelKeys

}  // namespace zelmar
