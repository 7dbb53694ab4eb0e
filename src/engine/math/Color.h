/*
 * Keeps a colour as four floats and does its arithmetic channel by channel, opacity included. The
 * blends are built on these operators: a difference may have negative channels, and these must
 * survive until the start colour is added back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace zelmar {

/// Red, green, blue and opacity, nominally 0 to 1 but never clamped. Starts as white.
struct Color {
  static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
    // Shifts bind tighter than the mask, so each channel is moved down first and bits above the
    // low 24 are ignored: 0xFF8000 gives 1, 128/255 and 0.
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  static constexpr Color FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  /// "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Vec4 ToVector() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;

  float r = 1, g = 1, b = 1, a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its channels are black, so fading white halfway to it gives grey at half opacity; use WithAlpha
// to fade without darkening.
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace zelmar
