#include "engine/physics/Casts.h"

#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

/// Stands in for an endless cast: well beyond the far corner of any map.
constexpr float kLongestCast = 200'000;

// The older collider wins a tie, so that the answer does not depend on how the index happens to be arranged.
bool IsBetter(const SweepHit& hit, Collider& collider, const std::optional<CastHit>& best) {
  if (!best) return true;
  return hit.distance == best->distance ? Ref(&collider) < best->collider : hit.distance < best->distance;
}

}  // namespace

std::optional<CastHit> RayCast(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
  return SphereCast(ray, 0, distance, mask, triggers);
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask mask,
                                  Triggers triggers) {
  const Sweep sweep{
      {ray.origin, Normalized(ray.direction)}, std::min(distance, kLongestCast), std::max(radius, 0.0f)};
  if (!(sweep.length > 0) || sweep.ray.direction == Vec3(0) || !IsFinite(sweep.ray.At(1))) return {};

  std::optional<CastHit> best;
  for (Collider* collider : Physics::Get().Colliders().Along(sweep)) {
    if (!mask.Contains(collider->Owner().Layer())) continue;
    if (collider->IsTrigger() && triggers == Triggers::Skip) continue;
    const std::optional<SweepHit> hit = collider->Filing().solid->Cast(sweep);
    if (hit && IsBetter(*hit, *collider, best))
      best = CastHit{hit->point, hit->normal, hit->distance, collider};
  }
  if (best) best->object = best->collider->BodyObject();
  return best;
}

}  // namespace zelmar
