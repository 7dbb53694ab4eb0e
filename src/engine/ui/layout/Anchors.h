#pragma once

#include "engine/math/Vector.h"

namespace zelmar {

class Value;

/// The part of its parent that a rectangle clings to, from (0, 0) at the bottom left to (1, 1).
/// In data: "center", "top", "top-left" and so on; "stretch" for the whole parent; "stretch-top",
/// "stretch-left" and so on for a whole edge; "stretch-x" and "stretch-y" for a middle line; or a point.
struct Anchors {
  bool operator==(const Anchors&) const = default;

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

/// Where content sits in the room it has. In data it is written like an anchor point.
struct Alignment {
  bool operator==(const Alignment&) const = default;

  Vec2 at{0.5f};
};

/// Distances inward from the edges. In data: one number, `{ sides, ends }` or `{ left, bottom, right, top }`.
struct Insets {
  Vec2 Total() const { return min + max; }
  bool operator==(const Insets&) const = default;

  Vec2 min, max;
};

void ReadValue(const Value& value, Anchors& to);
void ReadValue(const Value& value, Alignment& to);
void ReadValue(const Value& value, Insets& to);
Value WriteValue(const Anchors& from);
Value WriteValue(const Alignment& from);
Value WriteValue(const Insets& from);

}  // namespace zelmar
