#pragma once

#include <vector>

#include "engine/effects/Ribbon.h"

namespace zelmar {

/// Straight segments that code draws for a developer to see, such as the path of a probe. Each one shows in
/// the frame in which it was added and is gone in the next.
class DebugLines : public Ribbon {
 public:
  static void Describe(TypeInfo<DebugLines>& type);

  /// Adds a segment to this frame's picture, on the scene's own set of lines.
  static void Add(Vec3 from, Vec3 to, Color color);
  /// The segments of this frame, for checks.
  static int CountThisFrame();

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

 private:
  struct Segment {
    Vec3 from, to;
    Color color;
  };

  static DebugLines& Current();
  /// Drops the segments of earlier frames.
  void Renew();

  std::vector<Segment> m_Segments;
  std::int64_t m_Frame = -1;
};

}  // namespace zelmar
