/*
 * Computes a wandering flight by summing sine and cosine waves into an offset from a centre.
 * RestartAt() sets the centre and draws new random waves, and Carry() then advances the motion and
 * poses the object. Swoop_FlyMovement wraps this for a single object, and FlockHandler can also
 * run the motion directly.
 */
#include "ai/ambient/Swoop_FlyMovement.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
/// The amplitudes are steps of a frame, at this many frames a second.
constexpr float kFramesPerSecond = 60;
constexpr float kRangeUnit = 0.001f;
}  // namespace

void SwoopMotion::RestartAt(Vec3 center) {
  RandomGenerator& random = Random();
  initPos = center;
  // A random phase keeps objects that start together from flying in step.
  time = random.Range(-3 * kPi, 3 * kPi);
  randomVector1 = Vec3{random.Range(4.5f, 6.5f), random.Range(4.5f, 6.5f), random.Range(4.5f, 6.5f)};
  randomVector2 = Vec3{random.Range(10.0f, 12.0f), random.Range(3.25f, 4.75f), random.Range(2.55f, 4.25f)};
}

void SwoopMotion::Carry(SceneObject& object) {
  using std::cos, std::sin;
  const float step = Time::Delta() * MainSpeed;
  const float t = time += step;
  const Vec3 slowWaves(sin(t), cos(t), cos(t));
  const Vec3 fastWaves(cos(1.5f * t + 3.5f), sin(1.75f * t + 4.2f), cos(1.25f * t - 2.2f));
  const Vec3 sway = kRight * (4 * sin(1.5f * t + 3.5f));
  // The waves act as a velocity and are added up over time. At 60 frames a second and a MainSpeed
  // of 1 the factor is 1, and at 30 it is 2, so the pace does not hang on the frame rate.
  offset += (randomVector1 * slowWaves + randomVector2 * fastWaves + sway) * (step * kFramesPerSecond);

  const float bobTime = AddYSinTimeSpeed * t;
  // Unlike the offset, the bob is not accumulated. It is worked out afresh from the time.
  const float bob = MainSpeed * AddYSin * (7 * cos(2.2f * bobTime + 4.2f) + 5 * sin(3 * bobTime + 4.2f));
  // With a RangeMul of 5 the scale is 0.005, so an offset of 100 on an axis with a range of 2.5
  // moves the object 1.25 from the centre.
  const Vec3 position = initPos + (offset * RangeValue + kUp * bob) * (RangeMul * kRangeUnit);
  // This has to come before SetPose(), while the object still holds its last position, or there
  // would be no direction to look in.
  const Quat ahead = LookRotation(position - object.Position());
  object.SetPose(position, Slerp(object.Rotation(), ahead, Time::Delta() * RotateForwardSpeed));
}

void Swoop_FlyMovement::Describe(TypeInfo<Swoop_FlyMovement>& type) {
  using Self = Swoop_FlyMovement;
  DescribeSettings(type);
  // Initialize is overloaded, so the casts below say which version each entry means.
  type.Field("_isAlive", &Self::_isAlive)
      .Operation("zStart", &Self::zStart)
      .Operation("zUpdate", &Self::zUpdate)
      .Operation("Initialize", static_cast<void (Self::*)(Vec3)>(&Self::Initialize))
      .Operation("Initialize", static_cast<void (Self::*)(Vec3, float, float)>(&Self::Initialize))
      .Operation("SetStartPositionAndRotation", &Self::SetStartPositionAndRotation)
      .Operation("Destroyed", &Self::Destroyed);
}

void Swoop_FlyMovement::zStart() { RestartAt(Owner().Position()); }

void Swoop_FlyMovement::Initialize(Vec3 rangeValue) {
  RangeValue = rangeValue;
  zStart();
}

void Swoop_FlyMovement::Initialize(Vec3 rangeValue, float moveSpeed, float rotateSpeed) {
  RangeValue = rangeValue;
  MainSpeed = moveSpeed;
  RotateForwardSpeed = rotateSpeed;
  zStart();
}

// Moves the object but not the centre of its wandering. Call zStart() afterwards to wander about
// the new place.
void Swoop_FlyMovement::SetStartPositionAndRotation(Vec3 position, Quat rotation) {
  Owner().SetPose(position, rotation);
}

}  // namespace zelmar
