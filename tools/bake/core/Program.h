#pragma once

#include <string>
#include <vector>

namespace zelmar {

/// Runs an installed program to its end, without a shell, and gives what it printed. Throws if it fails.
std::string RunProgram(std::vector<std::string> arguments);

}  // namespace zelmar
