#pragma once

#include "engine/math/Random.h"

namespace zelmar {

class Value;

/// A number that each particle picks for itself. In data it is one number or `{ low, high }`.
struct Spread {
  Spread(float constant = 0) : low(constant), high(constant) {}
  Spread(float low, float high) : low(low), high(high) {}

  float Pick(RandomGenerator& random) const { return random.Range(low, high); }
  bool operator==(const Spread&) const = default;

  float low, high;
};

void ReadValue(const Value& value, Spread& to);
Value WriteValue(Spread from);

}  // namespace zelmar
