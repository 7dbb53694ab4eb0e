/*
 * Evaluates numbers and colours that change over time. Both classes sort their keys once, on
 * construction, and evaluation relies on that order: it scans for the first key later than the
 * time, then blends from the key before it. Curve also fills in every missing slope at
 * construction, so evaluation can read the slopes without checking them.
 */
#include "engine/math/Curve.h"

namespace zelmar {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stable, so keys that share a time keep their given order and form a step. With {0, 0}, {1, 0},
  // {1, 5}, {2, 5} the value is 0 just before time 1 and 5 at it.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <class Key>
auto FirstAfter(const std::vector<Key>& keys, float time) {
  return std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
}

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
  return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
  SortByTime(m_Keys);
  // Runs after sorting, because a chosen slope depends on the neighbours in time. A key given only
  // an incoming slope uses it on both sides.
  for (std::size_t i = 0; i < m_Keys.size(); ++i) {
    Key& key = m_Keys[i];
    if (!key.inSlope) key.inSlope = GentleSlope(i);
    if (!key.outSlope) key.outSlope = key.inSlope;
  }
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
  return Curve({{startTime, startValue, slope}, {endTime, endValue, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return Curve({{startTime, startValue}, {endTime, endValue}});
}

// The harmonic mean of the neighbouring slopes keeps the curve between its keys.
float Curve::GentleSlope(std::size_t index) const {
  if (index == 0 || index + 1 == m_Keys.size()) return 0;
  const float before = SlopeBetween(m_Keys[index - 1], m_Keys[index]);
  const float after = SlopeBetween(m_Keys[index], m_Keys[index + 1]);
  // Slopes of 1 and 3 give 1.5. Where the direction reverses or one side is flat the key becomes
  // flat, which also avoids dividing by zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0;
  const auto next = FirstAfter(m_Keys, time);
  if (next == m_Keys.begin()) return m_Keys.front().value;
  if (next == m_Keys.end()) return m_Keys.back().value;

  const Key &from = *(next - 1), &to = *next;
  // Never zero: the search guarantees from.time <= time < to.time.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // A cubic Hermite blend: the first term carries the values, the second the slopes, scaled by the
  // span because t runs from 0 to 1. The second vanishes at both keys. For a line from 0 to 1 over
  // 2 seconds, time 0.5 gives 0.15625 + 0.09375 = 0.25.
  return SmoothStep(from.value, to.value, t) +
         span * t * (1 - t) * (*from.outSlope * (1 - t) - *to.inSlope * t);
}

Gradient::Gradient(std::vector<Key> keys) : m_Keys(std::move(keys)) { SortByTime(m_Keys); }

Color Gradient::Evaluate(float time) const {
  if (m_Keys.empty()) return kWhite;
  const auto next = FirstAfter(m_Keys, time);
  if (next == m_Keys.begin()) return m_Keys.front().color;
  if (next == m_Keys.end()) return m_Keys.back().color;
  return Lerp((next - 1)->color, next->color, InverseLerp((next - 1)->time, next->time, time));
}

}  // namespace zelmar
