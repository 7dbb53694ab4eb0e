/*
 * Runs the physics step: awake bodies move first, then new neighbours are offered to the tracker,
 * which works out the touches from the moved positions. Bodies are separated before any touch is
 * announced.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Guard.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/detection/Separation.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void PhysicsSettings::Describe(TypeInfo<PhysicsSettings>& type) {
  type.Field("gravity", &PhysicsSettings::gravity).Field("passThrough", &PhysicsSettings::passThrough);
}

void Physics::Configure(const PhysicsSettings& settings) {
  m_Gravity = settings.gravity;
  for (const auto& [layer, others] : settings.passThrough) {
    for (const std::string& other : others) m_Touches.KeepApart(LayerNumber(layer), LayerNumber(other));
  }
}

void Physics::Step(float seconds) {
  MoveBodies(seconds);
  m_Colliders.VisitNewNeighbours([this](Collider& a, Collider& b) { m_Touches.Consider(a, b); });
  const std::vector<Touch> touches = m_Touches.Update();
  SeparateBodies(touches);
  for (const Touch& touch : touches) touch.Announce();
}

// Appends without looking for duplicates; a body listed twice would be integrated twice in each
// step.
void Physics::Wake(RigidBody& body) { m_Awake.emplace_back(body); }

void Physics::MoveBodies(float seconds) {
  // The assignment in the test is intended: it refreshes the body's own flag while dropping
  // destroyed and resting bodies. A dropped body is not integrated again until Wake lists it.
  std::erase_if(m_Awake,
                [](const Ref<RigidBody>& body) { return !body || !(body->m_Awake = body->IsMoving()); });
  for (const Ref<RigidBody>& body : m_Awake) {
    Guard(body.Get(), "moving", [&] { body->Integrate(m_Gravity, seconds); });
  }
}

}  // namespace zelmar
