#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Layers.h"

namespace zelmar {

class Collider;
class SceneObject;

struct CastHit {
  Vec3 point;
  /// Of the surface that was hit, on the side the cast came from.
  Vec3 normal;
  /// How far the ray, or the centre of the sphere, travelled.
  float distance = 0;
  Ref<Collider> collider;
  /// The object of the collider's body, or the collider's own object when it has none.
  Ref<SceneObject> object;
};

enum class Triggers { Skip, Include };

// Casts see every collider where it is now, without waiting for a physics step. The mask is matched against
// the collider's own layer. The direction may have any length; without direction or distance nothing is hit.

/// The nearest hit. A ray passes out of a box, sphere or capsule that it starts in.
std::optional<CastHit> RayCast(const Ray& ray, float distance = kInfinity,
                               LayerMask mask = LayerMask::Everything(), Triggers triggers = Triggers::Skip);

/// The first thing that a sphere meets as it moves along the ray.
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float distance = kInfinity,
                                  LayerMask mask = LayerMask::Everything(),
                                  Triggers triggers = Triggers::Skip);

}  // namespace zelmar
