/*
 * Writes a particle sprite into a mesh batch as one textured quad. Size and colour follow from the
 * share of its life that has passed, the facing decides how the quad is laid out in world space,
 * and the quad may then be pulled towards the camera before its four corners are added.
 */
#include "engine/effects/ParticleLook.h"

#include "engine/effects/Visibility.h"
#include "engine/render/resources/Mesh.h"

namespace zelmar {
namespace {

using Sprite = ParticleLook::Sprite;

/// The middle of a quad, and the ways from there to its right and top edges.
struct Quad {
  Vec3 center, right, up;
};

float LifeShare(const Sprite& sprite) { return sprite.age / sprite.particle.lifetime; }

float SizeOf(const ParticleLook& look, const Sprite& sprite) {
  return sprite.particle.size * sprite.scale * look.sizeOverLife.Evaluate(LifeShare(sprite));
}

// The angle is in degrees and turns right towards up: at 90, right becomes up and up becomes
// -right.
Quad TurnedQuad(const Sprite& sprite, Vec3 right, Vec3 up) {
  const float radians = (sprite.particle.rotation + sprite.particle.spin * sprite.age) * kDegreesToRadians;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  return {sprite.motion.position, right * cosine + up * sine, up * cosine - right * sine};
}

// Seen end on, the streak shortens to a dot instead of a sliver.
Quad StretchedQuad(const ParticleLook& look, const Sprite& sprite, float size, const View& view) {
  const auto& [position, velocity] = sprite.motion;
  const Vec3 sight = SightLine(view, position);
  // Seen side on, the length is size * aspect plus speed * stretch: size 2, aspect 3, stretch 0.1
  // and speed 10 give 6 + 1 = 7.
  const Vec3 streak =
      ProjectOnPlane(Normalized(velocity) * (size * look.aspect) + velocity * look.stretch, sight);
  const Vec3 along = Length(streak) > kTinyLength ? Normalized(streak) : view.Right();
  return {position, along * (std::max(Length(streak), size) / 2), Cross(sight, along) * (size / 2)};
}

// The particle sits at the middle of the bottom edge, so the centre is half a height above it.
Quad UprightQuad(const ParticleLook& look, const Sprite& sprite, float size, const View& view) {
  const Vec3 up = kUp * (size * look.aspect / 2);
  const Vec3 right = Normalized(Cross(kUp, SightLine(view, sprite.motion.position)));
  return {sprite.motion.position + up, right * (size / 2), up};
}

Quad QuadOf(const ParticleLook& look, const Sprite& sprite, float size, const View& view) {
  using enum ParticleLook::Facing;
  if (look.facing == Camera) return TurnedQuad(sprite, view.Right() * (size / 2), view.Up() * (size / 2));
  if (look.facing == Flat) return TurnedQuad(sprite, kRight * (size / 2), kForward * (size / 2));
  return look.facing == Upright ? UprightQuad(look, sprite, size, view)
                                : StretchedQuad(look, sprite, size, view);
}

/// Covers the same part of the picture from nearer by.
Quad BroughtNearer(const Quad& quad, float distance, const View& view) {
  if (distance == 0 || view.lens.orthographic) return quad;
  // Brought 1 nearer from 10 away, the scale is 0.9 for the centre's distance and the edges alike.
  // The floor of 0.5 keeps the quad from reaching or passing the camera.
  const float scale = std::max(1 - distance / Distance(view.position, quad.center), 0.5f);
  return {LerpUnclamped(view.position, quad.center, scale), quad.right * scale, quad.up * scale};
}

Rect PictureOf(const ParticleLook& look, const Sprite& sprite) {
  const glm::ivec2 grid = glm::max(glm::ivec2(look.atlas), 1);
  const int count = grid.x * grid.y;
  const int cell = look.animated ? Clamp(ToInt(LifeShare(sprite) * static_cast<float>(count)), 0, count - 1)
                                 : sprite.particle.variant % count;
  // Cells count from the top left, but texture rows from the bottom. In a 4 by 2 atlas cell 5 is
  // column 1 of the lower row, so the corner is (1, 0).
  const Vec2 corner(cell % grid.x, grid.y - 1 - cell / grid.x);
  return {corner / Vec2(grid), (corner + 1.0f) / Vec2(grid)};
}

}  // namespace

float ParticleLook::Reach(const Sprite& sprite) const {
  return SizeOf(*this, sprite) * std::max(aspect, 1.0f) + Length(sprite.motion.velocity) * stretch;
}

void ParticleLook::AddQuad(const Sprite& sprite, const View& view, Mesh& batch) const {
  float size = SizeOf(*this, sprite);
  Color color = sprite.particle.color * colorOverLife.Evaluate(LifeShare(sprite)) * tint;
  color.a *= NearFade(view, sprite.motion.position, size);
  // The size is tested before minPixels raises it, so a particle that has shrunk to nothing
  // vanishes instead of staying as a dot.
  if (size <= 0 || color.a < kFaintestAlpha) return;
  if (minPixels > 0) size = std::max(size, minPixels * PixelWidthAt(view, sprite.motion.position));

  const auto [center, right, up] = BroughtNearer(QuadOf(*this, sprite, size, view), standOut * size, view);
  const auto [min, max] = PictureOf(*this, sprite);
  const Mesh::Index first = batch.AddVertex(center - right - up, color, min);
  batch.AddVertex(center - right + up, color, {min.x, max.y});
  batch.AddVertex(center + right + up, color, max);
  batch.AddVertex(center + right - up, color, {max.x, min.y});
  batch.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace zelmar
