/*
 * Prints figures in aligned columns, one a line. AtMost adds the target and the verdict: a value
 * equal to the target meets it, and NaN counts as a miss.
 */
#include "bench/Report.h"

#include <fmt/core.h>

namespace zelmar {
namespace {

std::string Columns(std::string_view what, double value, std::string_view unit) {
  return fmt::format("  {:<52}{:>12.3f} {}", what, value, unit);
}

}  // namespace

void Report::Figure(std::string_view what, double value, std::string_view unit) const {
  fmt::print("{}\n", Columns(what, value, unit));
}

void Report::AtMost(std::string_view what, double value, std::string_view unit, double target) {
  const bool met = value <= target;
  if (!met) ++m_Misses;
  fmt::print("{:<76}at most {}: {}\n", Columns(what, value, unit), target, met ? "met" : "MISSED");
}

}  // namespace zelmar
