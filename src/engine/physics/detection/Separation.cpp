#include "engine/physics/detection/Separation.h"

#include <map>

#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

/// Left in place, so that a resting body stays in contact instead of entering anew each step.
constexpr float kRestingDepth = 0.02f;
/// Sliding speed lost for each unit of speed that a surface stops.
constexpr float kFriction = 0.6f;

using Pushes = std::map<Ref<RigidBody>, Vec3>;

/// How readily a push moves the body.
float Mobility(const Ref<RigidBody>& body) {
  return body && !body->IsKinematic() && body->mass > 0 ? 1 / body->mass : 0;
}

void StopAgainst(RigidBody& body, Vec3 normal, float share) {
  const float stopped = -Dot(body.Velocity(), normal) * share;
  if (stopped <= 0) return;
  const Vec3 sliding = ProjectOnPlane(body.Velocity(), normal);
  body.SetVelocity(body.Velocity() + normal * stopped - ClampLength(sliding, stopped * kFriction));
}

// A body often meets one surface at several points, so each adds only what the earlier pushes have left.
void Push(const Ref<RigidBody>& body, Vec3 normal, float depth, float share, Pushes& pushes) {
  if (share == 0) return;
  Vec3& push = pushes[body];
  push += normal * std::max((depth - kRestingDepth) * share - Dot(push, normal), 0.0f);
  StopAgainst(*body, normal, share);
}

}  // namespace

void SeparateBodies(std::span<const Touch> touches) {
  Pushes pushes;
  for (const Touch& touch : touches) {
    if (touch.isTrigger || touch.points.empty()) continue;
    const Ref<RigidBody> first = touch.first->Filing().body;
    const Ref<RigidBody> second = touch.second->Filing().body;
    const float mobility = Mobility(first) + Mobility(second);
    if (mobility == 0) continue;

    const ContactPoint& deepest = touch.points.front();
    Push(first, deepest.normal, deepest.depth, Mobility(first) / mobility, pushes);
    Push(second, -deepest.normal, deepest.depth, Mobility(second) / mobility, pushes);
  }
  for (const auto& [body, push] : pushes) {
    if (push != Vec3(0) && IsFinite(push)) body->Owner().Move(push);
  }
}

}  // namespace zelmar
