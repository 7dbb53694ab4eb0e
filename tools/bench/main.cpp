/*
 * Runs the benchmarks named on the command line, or the whole table when none is named, and turns
 * the report's misses into the exit code. They run in the table's order, whatever order the names
 * were given in. A standard exception is logged and also ends in failure.
 */
#include <CLI/CLI.hpp>

#include "app/GameTypes.h"
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

int Main(int argc, char** argv) {
  std::vector<std::string> known, chosen;
  for (const Benchmark& benchmark : kBenchmarks) known.emplace_back(benchmark.name);

  CLI::App app("Measures Zelmar against its performance targets, and fails when one is missed");
  app.add_option("names", chosen, "The benchmarks to run; all of them by default")
      ->check(CLI::IsMember(known));
  // This macro returns from the function when parsing stops early, for the help text as well as
  // for an unknown name, so nothing is registered or run then.
  CLI11_PARSE(app, argc, argv);

  RegisterGameTypes();
  Report report;
  for (const Benchmark& benchmark : kBenchmarks) {
    if (!chosen.empty() && std::ranges::find(chosen, benchmark.name) == chosen.end()) continue;
    fmt::print("{}: {}\n", benchmark.name, benchmark.subject);
    benchmark.run(report);
  }
  return report.Misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zelmar

int main(int argc, char** argv) {
  try {
    return zelmar::Main(argc, argv);
  } catch (const std::exception& error) {
    zelmar::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
