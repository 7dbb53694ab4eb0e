/*
 * Moves a group of objects in one of three ways, chosen once in OnStart(). Rigid bodies get a
 * random velocity at intervals, path movers are given one path and left to run it, and swooping
 * objects are stepped in each frame by UpdateFlock(). Swoops fly either the hangar units that have
 * registered or the flock's own _flyingObjects. The random velocities and path ends come from
 * GetRandomPointInFlyingArea(), which is centred on the flock's owner.
 */
#include "ai/ambient/FlockHandler.h"

#include "ai/ambient/HangarAttackUnit.h"
#include "engine/animation/PathMover.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/calls/Delay.h"

namespace zelmar {
namespace {
constexpr float kVelocitySeconds = 2;
constexpr float kPathSeconds = 1.5f;
constexpr float kPathWobble = 0.2f;
}  // namespace

void FlockHandler::FlyingObject::Describe(TypeInfo<FlyingObject>& type) {
  type.Field("Name", &FlyingObject::Name)
      .Field("Rb", &FlyingObject::Rb)
      .Field("MoveSpeed", &FlyingObject::MoveSpeed)
      .Field("RotateSpeed", &FlyingObject::RotateSpeed);
}

void FlockHandler::Describe(TypeInfo<FlockHandler>& type) {
  DescribeSettings(type);
  type.Field("_flockMovementType", &FlockHandler::_flockMovementType)
      .Field("_flyingObjects", &FlockHandler::_flyingObjects)
      .Field("_areJetsSpawnedExternally", &FlockHandler::_areJetsSpawnedExternally)
      .Field("_useLocalSwoopFlyMovement", &FlockHandler::_useLocalSwoopFlyMovement)
      .Field("_flyingAreaShape", &FlockHandler::_flyingAreaShape)
      .Field("_flyingAreaRadius", &FlockHandler::_flyingAreaRadius)
      .Field("_flyingAreaHeight", &FlockHandler::_flyingAreaHeight)
      .Field("_flyingAreaBox", &FlockHandler::_flyingAreaBox)
      .Operation("StartFlockOperation", &FlockHandler::StartFlockOperation)
      .Operation("UpdateFlock", &FlockHandler::UpdateFlock)
      .Operation("RegisterHangarAttackUnit", &FlockHandler::RegisterHangarAttackUnit)
      .Operation("UnregisterHangarAttackUnit", &FlockHandler::UnregisterHangarAttackUnit)
      .Operation("GetRandomPointInFlyingArea", &FlockHandler::GetRandomPointInFlyingArea)
      .Operation("IsShapeRound", &FlockHandler::IsShapeRound)
      .Operation("IsShapeCylinder", &FlockHandler::IsShapeCylinder);
}

// In the path mode an entry's Rb must be set by now, as it is used unchecked. Later passes over
// the list skip a body that has gone.
void FlockHandler::OnStart() {
  switch (_flockMovementType) {
    case FlockMovementTypes::RigidbodyMovement: return ChangeVelocitiesLater();
    case FlockMovementTypes::Swoop_FlyMovement:
      return _areJetsSpawnedExternally ? StartFlockOperation() : StartOwnSwoops();
    case FlockMovementTypes::PathMover:
      for (const FlyingObject& flyer : _flyingObjects) SendAlongPath(flyer.Rb->Owner());
  }
}

// Clearing the array first lets this run again to take in units that registered since the last
// call. A repeated call also restarts the wandering of units already flying, because Initialize()
// ends in zStart().
void FlockHandler::StartFlockOperation() {
  _hangarAttackUnitsArray = _hangarAttackUnitsList;
  _flyingGosCount = _hangarAttackUnitsArray.Count();
  _flyingGosArray.clear();
  for (const Ref<HangarAttackUnit>& unit : _hangarAttackUnitsArray) {
    // The movement is looked up on the unit's own object and kept, so that UpdateFlock() needs no
    // search in each frame.
    _flyingGosArray.push_back(unit->Owner().GetComponent<Swoop_FlyMovement>());
    unit->Initialize(this, _flyingAreaBox / 2.0f, GetRandomPointInFlyingArea());
  }
}

void FlockHandler::StartOwnSwoops() {
  // Half the box serves as the scale of the swoop along each axis: a box of 5 gives 2.5. The
  // flock's own motion and the local ones get the same value.
  RangeValue = _flyingAreaBox / 2.0f;
  _flyingGosCount = _flyingObjects.Count();
  for (const FlyingObject& flyer : _flyingObjects) {
    if (_useLocalSwoopFlyMovement) {
      _flyingGosArray.push_back(flyer.Rb->Owner().GetComponent<Swoop_FlyMovement>());
      _flyingGosArray.back()->Initialize(RangeValue, flyer.MoveSpeed, flyer.RotateSpeed);
    } else {
      // There is one shared motion, so each pass replaces the centre set by the one before, and
      // the last object's position is the one that stays.
      RestartAt(flyer.Rb->Owner().Position());
    }
  }
}

void FlockHandler::UpdateFlock() {
  if (_flockMovementType != FlockMovementTypes::Swoop_FlyMovement) return;
  for (const Ref<Swoop_FlyMovement>& movement : _flyingGosArray) {
    // Swoop_FlyMovement::Destroyed() switches the component off, and this test then leaves it out
    // of the stepping.
    if (movement && movement->IsEnabled()) movement->zUpdate();
  }
  // Past this point the objects have no motion of their own. Each Carry() advances the shared one,
  // so three objects take three successive steps along it in a frame.
  if (_areJetsSpawnedExternally || _useLocalSwoopFlyMovement) return;
  for (const FlyingObject& flyer : _flyingObjects) {
    if (flyer.Rb) Carry(flyer.Rb->Owner());
  }
}

// The bodies keep the velocity they began with for the first two seconds. After that each run of
// ChangeVelocities() books the next.
void FlockHandler::ChangeVelocitiesLater() {
  Delay::Method_Tocsa({this, &FlockHandler::ChangeVelocities}, kVelocitySeconds);
}

// The point itself is the velocity, so this suits a flock at the origin.
void FlockHandler::ChangeVelocities() {
  for (const FlyingObject& flyer : _flyingObjects) {
    if (flyer.Rb) flyer.Rb->SetVelocity(GetRandomPointInFlyingArea());
  }
  ChangeVelocitiesLater();
}

void FlockHandler::SendAlongPath(SceneObject& object) const {
  const Vec3 start = object.Position();
  const Vec3 point = GetRandomPointInFlyingArea();
  const Ref<PathMover> mover = object.AddComponent<PathMover>();
  // The mover is started by Play() below, once its anchors and timing have been filled in.
  mover->playOnStart = false;
  mover->anchors = {{start, object.Rotation()}, {point + start, Euler(point - start)}};
  mover->isLocal = true;
  mover->seconds = kPathSeconds;
  mover->wobble = Vec3(kPathWobble);
  mover->Play();
}

bool FlockHandler::IsShapeRound() const {
  return _flyingAreaShape == FlyingAreaShapes::Circle || _flyingAreaShape == FlyingAreaShapes::Sphere ||
         _flyingAreaShape == FlyingAreaShapes::Cylinder;
}

Vec3 FlockHandler::GetRandomPointInFlyingArea() const { return Owner().Position() + RandomOffset(); }

// Sizes are full extents and are halved here. A box side of 5 gives offsets from -2.5 to 2.5, and
// a _flyingAreaRadius of 5 keeps round shapes within 2.5 of the centre.
Vec3 FlockHandler::RandomOffset() const {
  const auto across = [](float size) { return Random().Range(-size / 2, size / 2); };
  switch (_flyingAreaShape) {
    case FlyingAreaShapes::Square: return {across(_flyingAreaBox.x), 0, across(_flyingAreaBox.z)};
    case FlyingAreaShapes::Cube:
      return {across(_flyingAreaBox.x), across(_flyingAreaBox.y), across(_flyingAreaBox.z)};
    case FlyingAreaShapes::Sphere: return Random().InsideUnitSphere() * (_flyingAreaRadius / 2);
    // Takes the circle and the cylinder, which share a flat disc. The disc's second coordinate
    // becomes z because height runs along y, and the cylinder alone varies in height.
    default:
      const Vec2 disc = Random().InsideUnitCircle() * (_flyingAreaRadius / 2);
      return {disc.x, _flyingAreaShape == FlyingAreaShapes::Circle ? 0 : across(_flyingAreaHeight), disc.y};
  }
}

}  // namespace zelmar
