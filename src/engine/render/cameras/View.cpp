/*
 * Converts between world and viewport coordinates and tests boxes against what a camera sees. Both
 * projections go through `HalfExtentAt`, which grows with distance for a perspective lens and is
 * constant for an orthographic one, so the other functions need no cases of their own.
 */
#include "engine/render/cameras/View.h"

namespace zelmar {
namespace {

constexpr float kLeastHalfHeight = 1e-6f;

}  // namespace

Vec2 View::HalfExtentAt(float distance) const {
  const float halfHeight = lens.orthographic ? lens.orthographicSize
                                             : distance * std::tan(lens.fieldOfView / 2 * kDegreesToRadians);
  const float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
  // At the camera's own plane a perspective picture has no height; the tiny minimum keeps
  // `ToViewport` from dividing by zero.
  return Vec2(aspect, 1) * (std::abs(halfHeight) < kLeastHalfHeight ? kLeastHalfHeight : halfHeight);
}

Vec3 View::ToViewport(Vec3 world) const {
  const Vec3 local = Inverse(rotation) * (world - position);
  return {Vec2(local) / HalfExtentAt(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 View::ToWorld(Vec3 viewport) const {
  return position + rotation * Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
}

float View::ApparentSize(Vec3 center, float diameter) const {
  // Measures the straight distance, not the depth, so turning the camera changes nothing. With an
  // orthographic size of 5, a diameter of 2 gives 2 / 10 = 0.2.
  return diameter / (2 * HalfExtentAt(Distance(position, center)).y);
}

Frustum::Frustum(const View& view) {
  const Vec2 atCamera = view.HalfExtentAt(0);
  const Vec2 spread = view.HalfExtentAt(1) - atCamera;
  // In camera space, a point is inside the left plane while x + spread.x * z + atCamera.x >= 0. An
  // orthographic view has no spread, so its sides are parallel.
  m_Planes = {Vec4(1, 0, spread.x, atCamera.x),   Vec4(-1, 0, spread.x, atCamera.x),
              Vec4(0, 1, spread.y, atCamera.y),   Vec4(0, -1, spread.y, atCamera.y),
              Vec4(0, 0, 1, -view.lens.nearClip), Vec4(0, 0, -1, view.lens.farClip)};
  for (Vec4& plane : m_Planes) {
    const Vec3 normal = view.rotation * Vec3(plane);
    plane = Vec4(normal, plane.w - Dot(normal, view.position));
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 center = bounds.Center();
  const Vec3 reach = bounds.Size() * 0.5f;
  return std::all_of(m_Planes.begin(), m_Planes.end(), [&](const Vec4& plane) {
    // Tests the box's corner farthest along the inward normal: if even that is behind one plane,
    // the whole box is outside.
    return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
  });
}

}  // namespace zelmar
