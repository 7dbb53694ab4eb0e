/*
 * Times smoke trails in two parts: running a frame without drawing it, and building the trails'
 * quads into a DrawList. A first round of frames, which isn't timed, fills the trails, so that
 * both parts see a steady number of particles.
 */
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/scene/World.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {
namespace {

constexpr int kMissiles = 30;
constexpr float kMissileSpeed = 110;
// Three seconds at 60 frames a second, as long as a particle lives, so after one round old
// particles go as new ones come.
constexpr int kFramesPerRound = 180;

Ref<ParticleSystem> LaunchSmokingMissile() {
  const Ref<SceneObject> missile = Spawn("Missile");
  missile->AddComponent<RigidBody>()->SetVelocity(kForward * kMissileSpeed);
  const Ref<ParticleSystem> smoke = missile->AddComponent<ParticleSystem>();
  smoke->material = Assets::Load<Material>("Smoke");
  smoke->loop = true;
  // At a speed of 110 and a lifetime of 3, one particle per unit of distance gives about 330 a
  // trail, or 9,900 for 30 missiles.
  smoke->rateOverDistance = 1;
  smoke->lifetime = 3;
  smoke->drag = 1;
  return smoke;
}

}  // namespace

void BenchEffects(Report& report) {
  HeadlessPlatform platform;
  Engine engine(platform);
  List<Ref<ParticleSystem>> trails;
  for (int i = 0; i < kMissiles; ++i) trails.push_back(LaunchSmokingMissile());
  for (int i = 0; i < kFramesPerRound; ++i) engine.RunFrame();
  report.Figure("an undrawn frame", SteadyMilliseconds([&] { engine.RunFrame(); }, kFramesPerRound), "ms");

  DrawList list;
  const auto buildQuads = [&] {
    list.Begin({});
    for (const Ref<ParticleSystem>& trail : trails) {
      if (!trail->WorldBounds().IsEmpty()) trail->Draw(list);
    }
    list.Finish();
  };
  report.Figure("measuring them and building their quads", SteadyMilliseconds(buildQuads, 10), "ms");
}

}  // namespace zelmar
