/*
 * Starts a child process with its standard output tied to a pipe, reads until the pipe closes,
 * then collects the exit status, which decides between returning the text and throwing.
 */
#include "bake/core/Program.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelmar {
namespace {

std::string ReadToEnd(int descriptor) {
  std::string bytes;
  std::array<char, 16384> block;
  for (ssize_t size; (size = read(descriptor, block.data(), block.size())) > 0;) {
    bytes.append(block.data(), size);
  }
  return bytes;
}

}  // namespace

std::string RunProgram(std::vector<std::string> arguments) {
  const std::string& program = arguments.front();
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for " + program);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go first, or the read below would wait for an end
  // that never comes.
  close(ends[1]);
  std::string output = ReadToEnd(ends[0]);
  close(ends[0]);

  if (error != 0) throw std::runtime_error("cannot run " + program + ": " + std::strerror(error));
  int status = 0;
  // Waiting comes after reading, since a child that fills the pipe blocks until it is drained. A
  // signal makes the status nonzero too.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(program + " failed");
  return output;
}

}  // namespace zelmar
