#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace zelmar {

/// A smooth function through keys, holding its end values outside them. In data it is a number (constant)
/// or `{ {time, value}, ... }`; a key may add its slope, or its incoming and outgoing slopes.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Left unset, a slope is chosen that never overshoots; the end keys are then flat.
    std::optional<float> inSlope, outSlope;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  static Curve Constant(float value) { return Curve({{0, value}}); }
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return m_Keys; }
  float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

 private:
  float GentleSlope(std::size_t index) const;

  std::vector<Key> m_Keys;
};

/// Colours blended along a line. In data it is one colour or `{ {time, colour}, ... }`.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);

  /// White without keys.
  Color Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return m_Keys; }

 private:
  std::vector<Key> m_Keys;
};

}  // namespace zelmar
