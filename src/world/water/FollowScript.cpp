/*
 * Moves the rain along with its target and runs the showers from one clock. When the clock reaches
 * three seconds, BeginBurst decides whether rain or a dry spell follows, and the lens drops take
 * their fade from that choice.
 */
#include "world/water/FollowScript.h"

#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "world/water/ScreenRain.h"

namespace zelmar {
namespace {

constexpr float kBurstSeconds = 3;
constexpr int kBurstsPerShower = 2;
constexpr float kDrySeconds = 30;
constexpr int kFewestDrops = 50;
constexpr int kTooManyDrops = 300;

}  // namespace

void FollowScript::Describe(TypeInfo<FollowScript>& type) {
  type.Field("toFollow", &FollowScript::toFollow)
      .Field("toMove", &FollowScript::toMove)
      .Field("rainEffect", &FollowScript::rainEffect)
      .Field("processVolume", &FollowScript::processVolume)
      .Field("time", &FollowScript::time)
      .Field("loops", &FollowScript::loops)
      .Field("playScreenRain", &FollowScript::playScreenRain);
}

void FollowScript::OnStart() {
  if (processVolume) rainFallCamera = processVolume->rain;
}

void FollowScript::OnFrame() {
  if (time < kBurstSeconds) {
    time += Time::Delta();
  } else {
    BeginBurst();
  }
  if (rainFallCamera) rainFallCamera->fade = !playScreenRain;
  if (toMove && toFollow) toMove->SetPosition(toFollow->Position());
}

void FollowScript::BeginBurst() {
  const int drops = Random().Range(kFewestDrops, kTooManyDrops);
  // Calls one and two bring rain; the third finds loops at 3, turns dry and resets the count.
  playScreenRain = ++loops <= kBurstsPerShower;
  if (rainEffect) rainEffect->maxParticles = playScreenRain ? drops : 0;
  // The clock climbs from -30 to 3 before the next burst, which takes about 33 seconds.
  time = playScreenRain ? 0 : -kDrySeconds;
  if (!playScreenRain) loops = 0;
}

}  // namespace zelmar
