#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace zelmar::fuzz {

/// How a run of the game ended.
struct Outcome {
  enum class End { Exited, Crashed, Hung, Killed };
  End end = End::Exited;
  int code = 0;  ///< The exit status, or the signal that ended it.
  std::chrono::duration<double> took{};
};

/// Runs a program with its output in `log`, ended by force after `limit`.
Outcome Run(const std::vector<std::string>& command, const std::filesystem::path& log,
            std::chrono::duration<double> limit);

/// Runs a program and kills it at `killAt`, as a flat battery or a swipe from the task list would.
/// `marks` receives each line it prints, with the time since the start at which it arrived.
struct Mark {
  std::chrono::duration<double> at;
  std::string line;
};
Outcome RunAndKill(const std::vector<std::string>& command, std::chrono::duration<double> killAt,
                   std::vector<Mark>& marks);

}  // namespace zelmar::fuzz
