/*
 * Fades a particle flame in each time it is taken into use. OnCreate must run before the first
 * OnEnable, because it records the lifetime that OnEnable then sets to zero. OnFrame eases
 * lifetime and opacity back up, then lets the base class decide on recycling.
 */
#include "weapons/effects/TailFlame.h"

#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

/// How much faster the flame lengthens than it brightens.
constexpr float kGrowthFactor = 10;

}  // namespace

void TailFlame::Describe(TypeInfo<TailFlame>& type) {
  type.Base<PoolItem>()
      .Field("startFlameSpeed", &TailFlame::startFlameSpeed)
      .Operation("Attach", &TailFlame::Attach)
      .Operation("Detach", &TailFlame::Detach);
}

void TailFlame::OnCreate() {
  m_TailFlameParticleSystem = Owner().GetComponentInChildren<ParticleSystem>();
  m_TailFlameOriginalLifeTime = m_TailFlameParticleSystem->lifetime;
  // With no delay, the first frame after Detach recycles the flame.
  recycleTime = 0;
}

void TailFlame::OnEnable() {
  TrailLine::OnEnable();
  // A reused flame still has the values of its last flight, so both start from zero again.
  m_TailFlameParticleSystem->lifetime = 0;
  m_TailFlameParticleSystem->tint.a = 0;
}

void TailFlame::OnFrame() {
  // Each frame covers a share of what is left, so growth is fast at first and then slows. With a
  // step of 0.02, lifetime closes 20% of its gap and opacity 2%.
  const float step = Time::Delta() * startFlameSpeed;
  m_TailFlameParticleSystem->lifetime =
      Lerp(m_TailFlameParticleSystem->lifetime.high, m_TailFlameOriginalLifeTime.high, step * kGrowthFactor);
  m_TailFlameParticleSystem->tint.a = Lerp(m_TailFlameParticleSystem->tint.a, 1, step);
  TrailLine::OnFrame();
}

}  // namespace zelmar
