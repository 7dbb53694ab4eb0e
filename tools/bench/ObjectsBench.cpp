/*
 * Measures how the cost of a frame grows with idle and with moving objects. FrameMilliseconds
 * builds a new engine, fills it with the given numbers of both and times a steady frame.
 * BenchObjects compares a usual mix with ten times the idle and ten times the moving objects, and
 * sets limits on the usual time and on both ratios.
 */
#include <algorithm>
#include <limits>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {
namespace {

constexpr int kIdle = 5'000;
constexpr int kMoving = 500;
constexpr Vec3 kBattleArea(8'000, 2'000, 8'000);
constexpr Vec3 kJetSize(10, 3, 15);
constexpr float kJetSpeed = 50;
constexpr float kJetTurnRate = 15;
constexpr int kFramesPerRound = 120;
constexpr int kRepetitions = 5;

/// Flies in circles by writing its transform, as the game's jets do.
class Circler : public Component {
  void OnFrame() override {
    Owner().RotateLocally(AngleAxis(kJetTurnRate * Time::Delta(), kUp));
    Owner().MoveLocally(kForward * kJetSpeed * Time::Delta());
  }
};

// Gives idle objects a component that does nothing of its own in a frame.
class Idler : public Component {};

Ref<SceneObject> SpawnWithCollider(RandomGenerator& random, Vec3 area) {
  const Ref<SceneObject> object = Spawn("Object");
  object->SetPosition(Vec3{random.Fraction(), random.Fraction(), random.Fraction()} * area);
  object->SetRotation(random.Rotation());
  object->AddComponent<BoxCollider>()->SetSize(kJetSize);
  return object;
}

double FrameMilliseconds(int idle, int moving) {
  HeadlessPlatform platform;
  Engine engine(platform);
  RandomGenerator random;
  for (int i = 0; i < moving; ++i) {
    // The jets' area stays the same whatever their number, so ten times as many are also ten times
    // as crowded.
    const Ref<SceneObject> jet = SpawnWithCollider(random, kBattleArea);
    jet->AddComponent<RigidBody>();
    jet->AddComponent<Circler>();
  }
  // More scenery covers more ground. Crowding it would measure more crashes, not more idle objects.
  const float spread = std::sqrt(static_cast<float>(idle) / kIdle);
  // For 50,000 idle objects, spread is about 3.16. Both sides grow to about 25,300 and the ground
  // tenfold, so the density stays that of 5,000.
  const Vec3 landscape = kBattleArea * Vec3(spread, 1, spread);
  for (int i = 0; i < idle; ++i) SpawnWithCollider(random, landscape)->AddComponent<Idler>();
  return SteadyMilliseconds([&] { engine.RunFrame(); }, kFramesPerRound);
}

}  // namespace

void BenchObjects(Report& report) {
  // Taking turns, and keeping the quietest time of each, lets a busy machine disturb all three alike.
  double usual = std::numeric_limits<double>::infinity();
  double moreIdle = usual, moreMoving = usual;
  for (int i = 0; i < kRepetitions; ++i) {
    usual = std::min(usual, FrameMilliseconds(kIdle, kMoving));
    moreIdle = std::min(moreIdle, FrameMilliseconds(10 * kIdle, kMoving));
    moreMoving = std::min(moreMoving, FrameMilliseconds(kIdle, 10 * kMoving));
  }
  report.AtMost("5,000 idle and 500 moving, all with colliders", usual, "ms", 0.5);
  // The share added on top of the usual time: 0.40 ms growing to 0.46 ms is 15%. The next line
  // reports the plain ratio instead.
  report.AtMost("ten times the idle ones add", (moreIdle / usual - 1) * 100, "%", 20);
  report.AtMost("ten times the moving ones cost", moreMoving / usual, "times", 25);
}

}  // namespace zelmar
