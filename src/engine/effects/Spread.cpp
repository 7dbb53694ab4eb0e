/*
 * Reads and writes spreads as data; equal ends are written as one number, others as a pair.
 */
#include "engine/effects/Spread.h"

#include "engine/reflection/ValueTraits.h"

namespace zelmar {

void ReadValue(const Value& value, Spread& to) {
  const Vec2 ends = FromValue<Vec2>(value);
  to = {ends.x, ends.y};
}

Value WriteValue(Spread from) {
  return from.low == from.high ? Value(from.low) : Value(Vec2(from.low, from.high));
}

}  // namespace zelmar
