#pragma once

#include "engine/effects/Particle.h"
#include "engine/math/Curve.h"
#include "engine/render/resources/Material.h"

namespace zelmar {

class Mesh;
struct View;

/// How the particles of one system are drawn. A change shows on those already born.
struct ParticleLook {
  enum class Facing {
    /// Towards the camera.
    Camera,
    /// Drawn out along its motion, with the right side of its picture leading.
    Stretched,
    /// Standing on its position and turning only about the vertical.
    Upright,
    /// Lying level.
    Flat,
  };

  /// A living particle, in the world.
  struct Sprite {
    const Particle& particle;
    Particle::Motion motion;
    float age = 0;
    /// The scale of the space that it moves in.
    float scale = 1;
  };

  /// The furthest that the sprite's quad reaches from its position.
  float Reach(const Sprite& sprite) const;
  void AddQuad(const Sprite& sprite, const View& view, Mesh& batch) const;

  Ref<Material> material;
  /// Multiplies every particle's colour without taking the system out of its material's batch.
  Color tint;
  Gradient colorOverLife;
  Curve sizeOverLife = Curve::Constant(1);

  Facing facing = Facing::Camera;
  /// The length of a stretched particle, or the height of an upright one, as a multiple of its size.
  float aspect = 1;
  /// A stretched particle is longer by the way it covers in so many seconds.
  float stretch = 0;
  /// Keeps a distant particle from shrinking out of sight.
  float minPixels = 0;
  /// Draws a particle as if it were nearer by this share of its size, so that the ground does not slice it.
  float standOut = 0;

  /// The columns and rows of pictures in the texture. Each particle takes one at random, or when
  /// `animated` goes through them all in its life, from the top left.
  Vec2 atlas{1};
  bool animated = false;
};

}  // namespace zelmar
