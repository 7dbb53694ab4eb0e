#pragma once

#include "engine/render/cameras/View.h"

namespace zelmar {

/// The direction in which the camera sees a point.
inline Vec3 SightLine(const View& view, Vec3 point) {
  return view.lens.orthographic ? view.Forward() : Normalized(point - view.position);
}

/// How wide a pixel is at a point of the world.
inline float PixelWidthAt(const View& view, Vec3 point) {
  return 2 * view.HalfExtentAt(Distance(view.position, point)).y / static_cast<float>(view.pixels.y);
}

/// Falls to 0 as something so wide comes to fill the picture, where it would blind the player and cost most.
inline float NearFade(const View& view, Vec3 point, float width) {
  constexpr float kGoneAt = 0.6f, kWholeAt = 1.5f;
  return view.lens.orthographic
             ? 1
             : InverseLerp(kGoneAt * width, kWholeAt * width, Distance(view.position, point));
}

/// Anything fainter is not worth drawing.
inline constexpr float kFaintestAlpha = 0.004f;

}  // namespace zelmar
