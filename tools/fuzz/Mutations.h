#pragma once

#include <random>
#include <string>
#include <string_view>

namespace zelmar::fuzz {

/// One damaged copy of a valid file, and the name of the damage done.
struct Mutant {
  std::string text;
  std::string_view kind;
};

/// Damages a valid file the way disks, crashes, hand edits and hostile senders do.
Mutant Mutate(std::string_view valid, std::mt19937& random);

}  // namespace zelmar::fuzz
