/*
 * Gathers the jet's systems at creation, records its starting pose at start and its body's values
 * in Initialize, and uses these to undo a crash. PlayDeathSequence starts the fall and schedules
 * Explode, which switches the jet off. RespawnPlayer cancels that call, revives the jet, runs
 * ResetFnc and switches the jet on again. Initialize must come before the first reset, because the
 * recorded gravity, damping and velocities are otherwise still at their defaults.
 */
#include "missions/player/PlayerHandler.h"

#include "ai/units/NpcHandler.h"
#include "engine/animation/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/World.h"
#include "flight/camera/FighterCameraSystem.h"
#include "flight/input/FighterHardwareInputSystem.h"
#include "flight/input/FighterMobileInputSystem.h"
#include "flight/jet/FighterCenterControlSystem.h"
#include "flight/jet/FighterDetectValidBattleArea.h"
#include "flight/jet/FighterSwitcher.h"
#include "flight/model/FighterFlightSystem.h"
#include "framework/calls/Colors.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/calls/StaticMethods.h"
#include "framework/run/Constants.h"
#include "framework/run/Is.h"
#include "framework/run/Scripts.h"
#include "missions/cameras/CameraManager.h"
#include "missions/flow/MissionManager.h"
#include "missions/player/PlayerSpawnPointsForEnemy.h"
#include "missions/player/PowerUpsHandler.h"
#include "progress/items/SO_PowerUp.h"
#include "weapons/gun/FighterMachineGunSystem.h"
#include "weapons/health/DontGoThroughThings.h"
#include "weapons/health/FighterLifeSystem.h"
#include "weapons/hud/FighterHUDSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"
#include "weapons/radar/FighterRadarSystem.h"
#include "weapons/radar/FighterSateliteSystem.h"

namespace zelmar {
namespace {

/// The managers reach the jet through this handle while they are being created.
constexpr int kOrder = -50;
// A jet flying at 300 begins its fall at 150 in the same direction.
constexpr float kShareOfSpeedKeptInFall = 0.5f;

}  // namespace

void PlayerHandler::ClsEvents::Describe(TypeInfo<ClsEvents>& type) {
  type.Field("_onEnable", &ClsEvents::_onEnable)
      .Field("_onDisable", &ClsEvents::_onDisable)
      .Field("_onDestroy", &ClsEvents::_onDestroy)
      .Field("_onReset", &ClsEvents::_onReset)
      .Field("_onRespawn", &ClsEvents::_onRespawn);
}

void PlayerHandler::Describe(TypeInfo<PlayerHandler>& type) {
  using Self = PlayerHandler;
  type.Order(kOrder)
      .Field("JetModel", &Self::JetModel)
      .Field("_colliders", &Self::_colliders)
      .Field("_events", &Self::_events)
      .Field("_easyModeTillLevelIndex", &Self::_easyModeTillLevelIndex)
      .Field("_fallingXAxis", &Self::_fallingXAxis)
      .Field("_fallingNoseDiveLerpDuration", &Self::_fallingNoseDiveLerpDuration)
      .Field("_fallingRotationLerpDuration", &Self::_fallingRotationLerpDuration)
      .ReadOnly("IsInvincible", &Self::IsInvincible)
      .Operation("EnablePlayer", &Self::EnablePlayer)
      .Operation("DisablePlayer", &Self::DisablePlayer)
      .Operation("DestroyGo", &Self::DestroyGo)
      .Operation("ResetFnc", &Self::ResetFnc)
      .Operation("SetupColliders", &Self::SetupColliders)
      .Operation("ResetToStartPoint", &Self::ResetToStartPoint)
      .Operation("ResetPhysics", &Self::ResetPhysics)
      .Operation("RespawnPlayer", &Self::RespawnPlayer)
      .Operation("PlayDeathSequence", &Self::PlayDeathSequence)
      .Operation("Teleport", &Self::Teleport)
      .Operation("ToggleCollidersState", &Self::ToggleCollidersState)
      .Operation("ShieldCollected", &Self::ShieldCollected);
}

void PlayerHandler::FillVariables() {
  // The type of each reference tells GetComponent what to look for, so a new system needs only a
  // field in ClsScripts and a place in the list below.
  const auto find = [this]<class... T>(Ref<T>&... found) { ((found = Owner().GetComponent<T>()), ...); };
  find(Components.Rigidbody, Scripts.FighterCenterControlSystem, Scripts.FighterHardwareInputSystem,
       Scripts.FighterMobileInputSystem, Scripts.FighterFlightSystem, Scripts.FighterHUDSystem,
       Scripts.FighterCameraSystem, Scripts.FighterMachineGunSystem, Scripts.FighterMissileSystem,
       Scripts.FighterRadarSystem, Scripts.FighterSateliteSystem, Scripts.FighterDetectValidBattleArea,
       Scripts.FighterLifeSystem, Scripts.DontGoThroughThings, Scripts.FighterSwitcher,
       Scripts.PlayerSpawnPointsForEnemy, Scripts.PowerUpsHandler);
  // A list set beforehand wins, and calling this again does not pick up colliders added since.
  // Unlike the systems, colliders are also looked for in child objects.
  if (_colliders.empty()) _colliders = Owner().GetComponentsInChildren<Collider>();
}

void PlayerHandler::Initialize() {
  // std::exchange sets the flag and returns its old value, so only the first call goes on.
  // Recording again later could take the values of a falling body for those that a reset should
  // restore.
  if (std::exchange(_isInitialized, true)) return;
  // The member named Scripts hides the namespace's Scripts, so the global one must be qualified.
  zelmar::Scripts::PlayerHandler = this;
  const RigidBody& body = *Components.Rigidbody;
  _isAffectedByGravity = body.UsesGravity();
  _initialLinearDamping = body.linearDamping;
  _initialAngularDamping = body.angularDamping;
  _initialLinearVelocity = body.Velocity();
  _initialAngularVelocity = body.AngularVelocity();
}

void PlayerHandler::EnablePlayer() {
  // Comes before the event so that on the first enabling its listeners already find the global
  // handle and the recorded body.
  Initialize();
  _events._onEnable.InvokeGuarded();
}

void PlayerHandler::DisablePlayer() {
  // Listeners can still reach the jet through the global handle, which is cleared only afterwards.
  _events._onDisable.InvokeGuarded();
  zelmar::Scripts::PlayerHandler = nullptr;
}

void PlayerHandler::ResetFnc() {
  ExtensionMethods::DebugLogError(*this, "PlayerHandler.ResetFnc() called.", Colors::Grey);
  // The fall ends before the jet is moved, and _onReset follows once the jet is back at its start.
  // The units are put back after the listeners have run.
  ResetPhysics();
  ResetToStartPoint();
  _events._onReset.InvokeGuarded();
  ResetNPCs();
  // Cleared last, so that code running during the reset, listeners included, still sees the flag
  // if it was set.
  Is::MissionResetCalled = false;
}

void PlayerHandler::ResetToStartPoint() {
  const Vec3 at = _startPosition;
  const Quat turn = _startRotation;
  ExtensionMethods::DebugLog(
      *this,
      fmt::format("ResetToStartPointPosRot(). ({:.2f}, {:.2f}, {:.2f}), ({:.5f}, {:.5f}, {:.5f}, {:.5f})",
                  at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w),
      Colors::Grey);
  // Goes through Teleport, not a bare pose change, so the jump back is not taken for flight.
  Teleport(at, turn);
}

void PlayerHandler::ResetNPCs() {
  // Looks the units up afresh each time, so there is no list to keep up to date as they come and
  // go.
  for (const Ref<NpcHandler>& unit : FindComponents<NpcHandler>()) unit->ResetToStartPoint();
}

void PlayerHandler::RespawnPlayer() {
  // The explosion may still be pending when the player respawns early. Left running, it would blow
  // up the revived jet and switch it off.
  m_Explosion.Stop();
  if (const auto mission = FindComponent<MissionManager>()) mission->missionStartEvent.Invoke();
  Scripts.FighterLifeSystem->Revive();
  ResetFnc();
  _events._onRespawn.InvokeGuarded();
  // Switched on last, so the jet comes back already revived, at its start and with its physics
  // restored.
  Owner().SetActive(true);
}

void PlayerHandler::PlayDeathSequence() {
  ToggleRigidbodyFallSequence(true);
  // Despite its name, this only raises _onDestroy. The jet must outlast it, since Explode still
  // needs its life system.
  DestroyGo();
  CameraManager::Instance->VcPlayerDeath()->Owner().SetActive(true);
  // The handle is kept so that RespawnPlayer can cancel the call.
  m_Explosion = CallLater(Constants::DelayBeforePlayerDestroy, {this, &PlayerHandler::Explode});
}

void PlayerHandler::Teleport(Vec3 position, Quat rotation) {
  Owner().SetPose(position, rotation);
  // Forgetting follows the move, so the next check does not start from the old place. A jet
  // without this component is simply moved.
  if (Scripts.DontGoThroughThings) Scripts.DontGoThroughThings->ForgetPreviousPosition();
}

void PlayerHandler::SavePlayerStartPosRot() {
  _startPosition = Owner().Position();
  _startRotation = Owner().Rotation();
}

void PlayerHandler::ToggleCollidersState(bool enabled) {
  for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(enabled);
}

// Relies on a PowerUpsHandler found on the jet at creation; it is used unchecked, as in ShieldHit
// and OnStart.
void PlayerHandler::PowerUp(Ref<SO_PowerUp> item) { Scripts.PowerUpsHandler->PowerUp(item); }

void PlayerHandler::ShieldHit(Vec3 point) { Scripts.PowerUpsHandler->ShieldHit(point); }

void PlayerHandler::OnCreate() {
  Instance = this;
  // The last mission may have been left in the middle of a reset.
  Is::MissionResetCalled = false;
  // Done at creation because OnStart already uses Scripts.
  FillVariables();
}

void PlayerHandler::OnStart() {
  SavePlayerStartPosRot();
  Scripts.PowerUpsHandler->Initialize();
}

void PlayerHandler::Explode() {
  // The effect plays while the jet is still active. The object is then only switched off, so
  // RespawnPlayer can bring it back.
  Scripts.FighterLifeSystem->PlayUnitDestroyEffect();
  Owner().SetActive(false);
}

void PlayerHandler::ToggleRigidbodyFallSequence(bool falling) {
  const Ref<RigidBody> body = Components.Rigidbody;
  const FallSettings flying{_initialLinearDamping, _initialAngularDamping, _initialLinearVelocity,
                            _initialAngularVelocity};
  // Both sets of values are built on every call, so a reset needs the flight system too. By
  // default the fall pitches the nose to 70 within 3 seconds and spins endlessly at one second a
  // turn. Damping is not named here, so it keeps the default of FallSettings.
  const FallSettings fall{
      .linearVelocity = Scripts.FighterFlightSystem->Velocity() * kShareOfSpeedKeptInFall,
      .angularVelocity = body->AngularVelocity(),
      .fallingPitch = _fallingXAxis,
      .noseDiveSeconds = _fallingNoseDiveLerpDuration,
      .randomZ = true,
      .spinSeconds = _fallingRotationLerpDuration,
      .spinLoops = kEndless,
  };
  StaticMethods::ToggleRigidbodyFallSequence(body, falling, JetModel, falling ? fall : flying);
  // FallSettings is given no gravity value here, so the recorded one is applied separately, after
  // the shared helper has finished.
  if (!falling) body->SetUsesGravity(_isAffectedByGravity);
}

}  // namespace zelmar
