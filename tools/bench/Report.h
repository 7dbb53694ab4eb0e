#pragma once

#include <string_view>

namespace zelmar {

/// Prints a benchmark's figures and counts the targets it misses.
class Report {
 public:
  void Figure(std::string_view what, double value, std::string_view unit) const;
  void AtMost(std::string_view what, double value, std::string_view unit, double target);

  int Misses() const { return m_Misses; }

 private:
  int m_Misses = 0;
};

}  // namespace zelmar
