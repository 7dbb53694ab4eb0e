#pragma once

#include <string_view>

namespace zelmar {

class Report;

struct Benchmark {
  std::string_view name;
  std::string_view subject;
  void (*run)(Report&);
};

// Each has a source file of its own.
void BenchObjects(Report& report);
void BenchCasts(Report& report);

inline constexpr Benchmark kBenchmarks[] = {
    {"objects", "a headless frame of idle and moving objects", BenchObjects},
    {"casts", "ray casts against a new terrain", BenchCasts},
};

}  // namespace zelmar
