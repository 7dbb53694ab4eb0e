/*
 * Tells listeners which circles began to overlap this one since its last step, by testing every
 * other trigger and comparing the result with the list kept from before. Each trigger keeps its
 * own list, so each of a pair tells only its own object.
 */
#include "engine/physics/Trigger2D.h"

#include "engine/physics/detection/Listeners.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

Vec2 WorldCenter(const Trigger2D& trigger) { return trigger.Owner().ToWorldPoint({trigger.center, 0}); }
float WorldRadius(const Trigger2D& trigger) {
  // Only the x scale counts, and a mirrored object still gets a positive radius.
  return trigger.radius * std::abs(trigger.Owner().WorldScale().x);
}

}  // namespace

void Trigger2D::Describe(TypeInfo<Trigger2D>& type) {
  type.Order(kEngineOrder).Field("radius", &Trigger2D::radius).Field("center", &Trigger2D::center);
}

void Trigger2D::OnPhysicsStep() {
  List<Ref<Trigger2D>> touching = FindComponents<Trigger2D>();
  std::erase_if(touching, [this](const Ref<Trigger2D>& other) { return !Overlaps(*other); });

  // The new list is stored before anyone is told, so a listener that disables this trigger leaves
  // `m_Touching` cleared.
  const List<Ref<Trigger2D>> before = std::exchange(m_Touching, touching);
  for (const Ref<Trigger2D>& other : touching) {
    if (!other || before.Contains(other)) continue;
    TellListeners(Owner(), "OnTrigger2DEnter",
                  [&](ContactListener& listener) { listener.OnTrigger2DEnter(*other); });
  }
}

bool Trigger2D::Overlaps(const Trigger2D& other) const {
  if (&other == this || !other.IsRunning()) return false;
  // Circles that just meet do not overlap: two of radius 0.5 must be less than 1 apart.
  return Distance(WorldCenter(*this), WorldCenter(other)) < WorldRadius(*this) + WorldRadius(other);
}

}  // namespace zelmar
