/*
 * Starts a program as a child process, waits for it and sorts its ending into an `Outcome`. Both
 * entry points fork through the same helper, which sends the child's output to a descriptor they
 * opened. One then polls the child against a time limit, while the other reads its output from a
 * pipe until end of file and kills it on the way.
 */
#include "fuzz/Runs.h"

#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelmar::fuzz {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollStep = std::chrono::milliseconds(10);

// The argument array borrows the strings of `command` and is built before the fork, because a
// child forked from a threaded process should not allocate.
pid_t Start(const std::vector<std::string>& command, int output) {
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a run");
  if (child == 0) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execv(arguments[0], arguments.data());
    // Reached only when `execv` fails, so the parent sees a plain exit with code 127.
    _exit(127);
  }
  return child;
}

Outcome Ended(int status, Clock::time_point started) {
  Outcome outcome;
  outcome.took = Clock::now() - started;
  if (WIFSIGNALED(status)) {
    outcome.end = Outcome::End::Crashed;
    outcome.code = WTERMSIG(status);
  } else {
    outcome.code = WEXITSTATUS(status);
  }
  return outcome;
}

}  // namespace

Outcome Run(const std::vector<std::string>& command, const std::filesystem::path& log,
            std::chrono::duration<double> limit) {
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (output < 0) throw std::runtime_error("cannot write " + log.string());
  const auto started = Clock::now();
  const pid_t child = Start(command, output);
  close(output);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() - started > limit) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      Outcome hung;
      hung.end = Outcome::End::Hung;
      hung.took = Clock::now() - started;
      return hung;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  return Ended(status, started);
}

Outcome RunAndKill(const std::vector<std::string>& command, std::chrono::duration<double> killAt,
                   std::vector<Mark>& marks) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const auto started = Clock::now();
  const pid_t child = Start(command, pipeEnds[1]);
  // While the parent held this end open, `read` could never report end of file.
  close(pipeEnds[1]);
  std::string pending;
  bool killed = false;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(killAt - (Clock::now() - started));
    if (left.count() <= 0 && !killed) {
      kill(child, SIGKILL);
      killed = true;
    }
    pollfd readable{pipeEnds[0], POLLIN, 0};
    poll(&readable, 1, killed ? 1000 : int(std::max<long>(1, left.count())));
    if (!(readable.revents & (POLLIN | POLLHUP))) continue;
    char buffer[4096];
    const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
    if (count <= 0) break;
    pending.append(buffer, std::size_t(count));
    // One read may bring several lines or part of one. An unfinished line waits in `pending`, and
    // is dropped if the output ends first.
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      marks.push_back({Clock::now() - started, pending.substr(0, end)});
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Outcome outcome = Ended(status, started);
  // A child that exited or crashed before the signal took effect keeps that ending.
  if (killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) outcome.end = Outcome::End::Killed;
  return outcome;
}

}  // namespace zelmar::fuzz
