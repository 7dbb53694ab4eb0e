#pragma once

namespace zelmar {

/// How finely shapes are cut into triangles.
struct Detail {
  /// 0 is the full model; 1 and 2 are the distant versions.
  int level = 0;
  /// How far, in metres, flat faces may stray from a curved surface.
  float tolerance = 0.01f;

  bool IsFull() const { return level == 0; }
};

}  // namespace zelmar
