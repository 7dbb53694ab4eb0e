/*
 * Times a callable by reading a POSIX clock just before and just after it; the public functions
 * differ in the clock they read. The steady figure times whole rounds of calls on the thread's
 * processor clock and divides the shortest round by its number of calls.
 */
#include "bench/Timing.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace zelmar {
namespace {

double MillisecondsOn(clockid_t clock, const std::function<void()>& work) {
  timespec start{}, end{};
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  // From 1 s 900,000,000 ns to 2 s 100,000,000 ns gives 1000 - 800 = 200 ms, so a negative
  // nanosecond part needs no borrow.
  return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
         static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

}  // namespace

double ThreadMilliseconds(const std::function<void()>& work) {
  return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID, work);
}

double ElapsedMilliseconds(const std::function<void()>& work) {
  return MillisecondsOn(CLOCK_MONOTONIC, work);
}

double SteadyMilliseconds(const std::function<void()>& work, int callsPerRound, int rounds) {
  const auto round = [&] {
    for (int call = 0; call < callsPerRound; ++call) work();
  };
  double least = std::numeric_limits<double>::infinity();
  for (int i = 0; i < rounds; ++i) least = std::min(least, ThreadMilliseconds(round));
  return least / callsPerRound;
}

}  // namespace zelmar
