#pragma once

namespace zelmar {

/// The ranks that have a badge of their own.
inline constexpr int kBadgeCount = 10;

/// The experience at which a rank, counted from 1, begins.
constexpr int RankStart(int rank) { return rank <= 1 ? 0 : 750 * (1 << (rank - 2)) - 250; }

/// The rank that so much experience gives, up to `highest`; 0 for less than none.
constexpr int RankOf(int xp, int highest) {
  int rank = 0;
  while (rank < highest && RankStart(rank + 1) <= xp) ++rank;
  return rank;
}

}  // namespace zelmar
