/*
 * Passes one touch on to the listeners of both colliders. `Announce` goes ahead only if both still
 * exist and run, then calls `TellSide` once per side with own and other swapped. `TellSide` picks
 * the callback by stage and trigger flag and hands it to `TellListeners`.
 */
#include "engine/physics/detection/Touch.h"

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/detection/Listeners.h"

namespace zelmar {
namespace {

struct StageCalls {
  const char* contactName;
  void (ContactListener::*contact)(const Contact&);
  const char* triggerName;
  void (ContactListener::*trigger)(Collider&);
};

// Indexed by the value of `Touch::Stage`, so the rows must keep the enum's order: `Exit` is 2 and
// takes the third row.
constexpr StageCalls kStageCalls[] = {
    {"OnContactEnter", &ContactListener::OnContactEnter, "OnTriggerEnter", &ContactListener::OnTriggerEnter},
    {"OnContactStay", &ContactListener::OnContactStay, "OnTriggerStay", &ContactListener::OnTriggerStay},
    {"OnContactExit", &ContactListener::OnContactExit, "OnTriggerExit", &ContactListener::OnTriggerExit},
};

void TellSide(const Touch& touch, const Contact& contact, const SceneObject& bodyObject) {
  const StageCalls& calls = kStageCalls[static_cast<int>(touch.stage)];
  const auto call = [&](ContactListener& listener) {
    touch.isTrigger ? (listener.*calls.trigger)(contact.other) : (listener.*calls.contact)(contact);
  };
  const char* activity = touch.isTrigger ? calls.triggerName : calls.contactName;
  TellListeners(contact.own.Owner(), activity, call);
  // A collider on the body's own object was told just above, and would otherwise hear of the same
  // touch twice.
  if (&bodyObject != &contact.own.Owner()) TellListeners(bodyObject, activity, call);
}

}  // namespace

void Touch::Announce() const {
  if (!first || !second || !first->IsRunning() || !second->IsRunning()) return;

  // The second side hears of the touch even if the first does not survive it; its memory lasts out the frame.
  Collider& a = *first;
  Collider& b = *second;
  SceneObject& objectA = a.BodyObject();
  SceneObject& objectB = b.BodyObject();
  std::vector<ContactPoint> mirrored = points;
  // The normals point towards the first collider, so the second needs them reversed: (0, 1, 0)
  // becomes (0, -1, 0).
  for (ContactPoint& point : mirrored) point.normal = -point.normal;

  TellSide(*this, {a, b, objectB, points}, objectA);
  TellSide(*this, {b, a, objectA, mirrored}, objectB);
}

}  // namespace zelmar
