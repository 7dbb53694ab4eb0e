#pragma once

#include <functional>

namespace zelmar {

/// The processor time that this thread spends on the work, which other programs hardly disturb.
double ThreadMilliseconds(const std::function<void()>& work);
/// Time on the clock, for work that other threads share, such as drawing and loading.
double ElapsedMilliseconds(const std::function<void()>& work);

/// The thread's mean time for one call, in the quietest of several rounds of calls.
double SteadyMilliseconds(const std::function<void()>& work, int callsPerRound, int rounds = 7);

}  // namespace zelmar
