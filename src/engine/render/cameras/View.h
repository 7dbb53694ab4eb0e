#pragma once

#include <array>

#include "engine/math/Rotation.h"
#include "engine/math/Shapes.h"

namespace zelmar {

/// How a camera projects.
struct Lens {
  /// From the bottom of the picture to the top, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height that an orthographic camera shows.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 40000;
};

/// What a camera sees at one moment. In viewport coordinates the picture runs from (0, 0) at the bottom left
/// to (1, 1), and z is the distance ahead of the camera: negative behind it.
struct View {
  Vec3 Right() const { return rotation * kRight; }
  Vec3 Up() const { return rotation * kUp; }
  Vec3 Forward() const { return rotation * kForward; }

  /// Half the width and height that the picture covers at a distance ahead.
  Vec2 HalfExtentAt(float distance) const;
  Vec3 ToViewport(Vec3 world) const;
  Vec3 ToWorld(Vec3 viewport) const;
  /// The share of the picture's height that a ball covers, whichever way the camera looks.
  float ApparentSize(Vec3 center, float diameter) const;

  Vec3 position;
  Quat rotation;
  Lens lens;
  glm::ivec2 pixels{1, 1};
};

/// The six planes around a view.
class Frustum {
 public:
  explicit Frustum(const View& view);

  /// May be true for a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  /// The normals point inwards.
  std::array<Vec4, 6> m_Planes;
};

}  // namespace zelmar
