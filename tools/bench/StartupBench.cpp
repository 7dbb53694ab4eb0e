/*
 * Measures the time from starting the game's process to its first frame. SecondsToFirstFrame
 * launches the program with its standard output tied to a pipe and stops the clock at the first
 * byte. BenchStartup repeats this and judges the median.
 */
#include <algorithm>
#include <chrono>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "engine/Engine.h"

namespace zelmar {
namespace {

constexpr int kLaunches = 5;
constexpr double kTargetSeconds = 0.5;

/// Starts the real game on a fresh profile and waits for the line that it prints after its first frame.
double SecondsToFirstFrame() {
  std::string profile = std::filesystem::temp_directory_path() / "zelmar-bench-XXXXXX";
  std::array<int, 2> output{};
  // mkdtemp writes the folder's real name over the X's in place, so `profile` is right from here
  // on.
  if (!mkdtemp(profile.data()) || pipe(output.data()) != 0)
    throw std::runtime_error("cannot prepare a launch");

  std::string program = ProgramFolder() / "zelmar", once = "--first-frame", option = "--profile";
  const std::array<char*, 5> arguments{program.data(), once.data(), option.data(), profile.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

  const auto start = std::chrono::steady_clock::now();
  pid_t game = 0;
  const bool started = posix_spawn(&game, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  // While this copy of the write end is open, a game that exits without printing would leave the
  // read below waiting forever.
  close(output[1]);
  char first = 0;
  const bool shown = started && read(output[0], &first, 1) == 1;
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

  // The game must have ended before its profile is removed.
  if (started) waitpid(game, nullptr, 0);
  close(output[0]);
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(profile);
  // Thrown only after the cleanup, so a failed launch leaves no folder or pipe behind.
  if (!shown) throw std::runtime_error("the game showed no frame");
  return taken.count();
}

}  // namespace

void BenchStartup(Report& report) {
  // The launched game inherits this. The 0 keeps a driver that is already set.
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::array<double, kLaunches> seconds{};
  std::ranges::generate(seconds, SecondsToFirstFrame);
  std::ranges::sort(seconds);
  report.AtMost("median launch", seconds[kLaunches / 2], "s", kTargetSeconds);
  report.Figure("slowest launch", seconds.back(), "s");
}

}  // namespace zelmar
