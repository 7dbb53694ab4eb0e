/*
 * Takes an aircraft from flight to wreck and back. EnableNpc prepares the handler on first use,
 * ends any fall, gives the tag back and switches the weapons and sensors on. PlayDeathSequence
 * starts the fall and then lets DestroyNpc mark the unit as destroyed and switch those systems
 * off. Two things are carried between these states: `_prevTag`, the tag to return to, and
 * `m_InFlight`, the body's settings from before the fall.
 */
#include "ai/units/NpcHandler.h"

#include "ai/fighter/AIFighterAimSystem.h"
#include "ai/fighter/AIFighterCenterControlSystem.h"
#include "ai/fighter/AIFighterFlightSystem.h"
#include "ai/fighter/AIFighterMachineGunSystem.h"
#include "ai/fighter/AIFighterMissileSystem.h"
#include "ai/fighter/AIFighterSensorSystem.h"
#include "ai/routes/RouteProgressTracker.h"
#include "ai/units/AIFighterLifeSystem.h"
#include "engine/animation/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/Colors.h"
#include "framework/run/Is.h"
#include "platform/Log.h"

namespace zelmar {
namespace {
/// The share of its speed that a wreck's body is thrown on with.
constexpr float kWreckMomentum = 0.5f;

void LogCall(std::string_view operation) {
  if (Is::DebugBuild()) LogInfo("NpcHandler.{}()", operation);
}

void LogPose(std::string_view operation, Vec3 p, Quat r) {
  StaticMethods::DebugLog(fmt::format("{}(). ({:.2f}, {:.2f}, {:.2f}), ({:.5f}, {:.5f}, {:.5f}, {:.5f})",
                                      operation, p.x, p.y, p.z, r.x, r.y, r.z, r.w),
                          Colors::Grey);
}
}  // namespace

void NpcHandler::ClsScripts::Describe(TypeInfo<ClsScripts>& type) {
  type.Field("FighterCenterControlSystem", &ClsScripts::FighterCenterControlSystem)
      .Field("FighterFlightSystem", &ClsScripts::FighterFlightSystem)
      .Field("FighterAimSystem", &ClsScripts::FighterAimSystem)
      .Field("FighterMachineGunSystem", &ClsScripts::FighterMachineGunSystem)
      .Field("FighterMissileSystem", &ClsScripts::FighterMissileSystem)
      .Field("FighterSensorSystem", &ClsScripts::FighterSensorSystem)
      .Field("FighterLifeSystem", &ClsScripts::FighterLifeSystem)
      .Field("RouteProgressTracker", &ClsScripts::RouteProgressTracker);
}

void NpcHandler::ClsEvents::Describe(TypeInfo<ClsEvents>& type) {
  type.Field("_onEnable", &ClsEvents::_onEnable)
      .Field("_onDisable", &ClsEvents::_onDisable)
      .Field("_onDestroy", &ClsEvents::_onDestroy);
}

// ResetPhysics is registered under two names, its own and `ResetFnc`, so that a call by either one
// reaches it.
void NpcHandler::Describe(TypeInfo<NpcHandler>& type) {
  type.Field("_npcName", &NpcHandler::_npcName)
      .Field("_mainHolder", &NpcHandler::_mainHolder)
      .Field("Scripts", &NpcHandler::Scripts)
      .Field("_events", &NpcHandler::_events)
      .Field("_prevTag", &NpcHandler::_prevTag)
      .Field("_rigidbody", &NpcHandler::_rigidbody)
      .Field("_colliders", &NpcHandler::_colliders)
      .Field("_fallingXAxis", &NpcHandler::_fallingXAxis)
      .Field("_fallingNoseDiveLerpDuration", &NpcHandler::_fallingNoseDiveLerpDuration)
      .Field("_fallingRotationLerpDuration", &NpcHandler::_fallingRotationLerpDuration)
      .Operation("EnableNpc", &NpcHandler::EnableNpc)
      .Operation("DisableNpc", &NpcHandler::DisableNpc)
      .Operation("PlayDeathSequence", &NpcHandler::PlayDeathSequence)
      .Operation("DestroyNpc", &NpcHandler::DestroyNpc)
      .Operation("ResetToStartPoint", &NpcHandler::ResetToStartPoint)
      .Operation("FillScriptsCls", &NpcHandler::FillScriptsCls)
      .Operation("CacheInitialSettings", &NpcHandler::CacheInitialSettings)
      .Operation("ResetPhysics", &NpcHandler::ResetPhysics)
      .Operation("ResetFnc", &NpcHandler::ResetPhysics)
      .Operation("ToggleCollidersState", &NpcHandler::ToggleCollidersState)
      .Operation("GetName", &NpcHandler::GetName)
      .Operation("GetTag", &NpcHandler::GetTag)
      .Operation("ResetNpc", &NpcHandler::ResetNpc)
      .Operation("zOnEnable", &NpcHandler::zOnEnable);
}

void NpcHandler::Initialize() {
  // Only the first call gets past this line. Values already set are kept, and the rest is looked
  // up on the object.
  if (std::exchange(_isInitialized, true)) return;
  if (_prevTag.empty()) _prevTag = Owner().Tag();
  if (!_rigidbody) _rigidbody = Owner().GetComponent<RigidBody>();
  if (_colliders.empty()) _colliders = Owner().GetComponentsInChildren<Collider>();
  // Has to come last, as it reads the body found above. The unit must have one, for there is no
  // test for null.
  CacheInitialSettings();
}

// Can also be called by itself, and then replaces both the start pose and the settings that end a
// fall. It should run only in normal flight: during a fall it would store the wreck's damping and
// velocity as those to return to.
void NpcHandler::CacheInitialSettings() {
  m_InFlight = {.linearDamping = _rigidbody->linearDamping,
                .angularDamping = _rigidbody->angularDamping,
                .linearVelocity = _rigidbody->Velocity(),
                .angularVelocity = _rigidbody->AngularVelocity()};
  _startPosition = Owner().Position();
  _startRotation = Owner().Rotation();
  LogPose("SavePlayerStartPosRot", _startPosition, _startRotation);
}

void NpcHandler::EnableNpc() {
  Initialize();
  LogCall("EnableNpc");
  // Relies on Initialize having filled `m_InFlight`, which is what the body is given back here.
  SetFalling(false);
  if (!_prevTag.empty()) Owner().SetTag(_prevTag);
  SetSystemsEnabled(true);
  // Raised last, so listeners find the unit with its tag back and its systems on.
  _events._onEnable.Invoke();
}

void NpcHandler::DisableNpc() {
  LogCall("DisableNpc");
  SetSystemsEnabled(false);
  _events._onDisable.Invoke();
}

void NpcHandler::PlayDeathSequence() {
  // The fall comes first so that it takes its speed from the flight system before any `_onDestroy`
  // listener can change it. It needs `_rigidbody`, either set in the data or found by an earlier
  // EnableNpc.
  SetFalling(true);
  DestroyNpc();
}

void NpcHandler::DestroyNpc() {
  LogCall("DestroyNpc");
  // Saves the tag for the next EnableNpc. This must run once per life: a second call would save
  // the destroyed tag and lose the real one.
  _prevTag = Owner().Tag();
  Owner().SetTag(Tags::Destroyed);
  SetSystemsEnabled(false);
  _events._onDestroy.Invoke();
}

void NpcHandler::ResetToStartPoint() {
  // The pose is set before the object is activated, so whatever runs on activation already finds
  // it at the start point. Velocity and tag are not touched.
  Owner().SetPose(_startPosition, _startRotation);
  Owner().SetActive(true);
  LogPose("ResetToStartPointPosRot", _startPosition, _startRotation);
}

std::string NpcHandler::GetTag() const { return Owner().Tag(); }

void NpcHandler::FillScriptsCls() {
  const SceneObject& jet = Owner();
  // The values are matched to the members of ClsScripts by position, so both orders must agree.
  // The whole struct is replaced, including references that were set by hand.
  Scripts = {jet.GetComponent<AIFighterCenterControlSystem>(), jet.GetComponent<AIFighterFlightSystem>(),
             jet.GetComponent<AIFighterAimSystem>(),           jet.GetComponent<AIFighterMachineGunSystem>(),
             jet.GetComponent<AIFighterMissileSystem>(),       jet.GetComponent<AIFighterSensorSystem>(),
             jet.GetComponent<AIFighterLifeSystem>(),          jet.GetComponent<RouteProgressTracker>()};
}

void NpcHandler::ToggleCollidersState(bool isOn) {
  // The list is filled by Initialize unless the data sets it, so before the first EnableNpc there
  // may be nothing to switch. Empty entries are skipped.
  for (const Ref<Collider>& collider : _colliders) {
    if (collider) collider->SetEnabled(isOn);
  }
}

// Transports have no weapons.
void NpcHandler::SetSystemsEnabled(bool enabled) {
  // The handler is in the list itself, so it is disabled along with the others. EnableNpc can
  // still be called on it directly and switches it back on. The flight, aim, centre control and
  // life systems are not changed here.
  const Ref<Component> systems[] = {Scripts.FighterMachineGunSystem, Scripts.FighterMissileSystem,
                                    Scripts.FighterSensorSystem, this};
  for (const Ref<Component>& system : systems) {
    if (system) system->SetEnabled(enabled);
  }
}

void NpcHandler::SetFalling(bool falling) {
  // The same helper both starts and ends a fall. To end one it is given the settings stored in
  // flight.
  if (!falling) return StaticMethods::ToggleRigidbodyFallSequence(_rigidbody, false, _mainHolder, m_InFlight);
  const auto flight = Scripts.FighterFlightSystem;
  // A jet flying at 200 leaves a wreck that moves on at 100 in the same direction. Without a
  // flight system the wreck starts with no speed of its own.
  const FallSettings fall{.linearVelocity = flight ? flight->Velocity() * kWreckMomentum : Vec3(0),
                          .angularVelocity = _rigidbody->AngularVelocity(),
                          .fallingPitch = _fallingXAxis,
                          .noseDiveSeconds = _fallingNoseDiveLerpDuration,
                          .randomZ = true,
                          .spinSeconds = _fallingRotationLerpDuration,
                          .spinLoops = kEndless};
  StaticMethods::ToggleRigidbodyFallSequence(_rigidbody, true, _mainHolder, fall);
}

}  // namespace zelmar
