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
  type.Base<PoolItem>().Field("startFlameSpeed", &TailFlame::startFlameSpeed);
}

void TailFlame::OnCreate() {
  m_Particles = Owner().GetComponentInChildren<ParticleSystem>();
  m_FullLifetime = m_Particles->lifetime;
  recycleTime = 0;
}

void TailFlame::OnEnable() {
  TrailLine::OnEnable();
  m_Particles->lifetime = 0;
  m_Particles->tint.a = 0;
}

void TailFlame::OnFrame() {
  const float step = Time::Delta() * startFlameSpeed;
  m_Particles->lifetime = Lerp(m_Particles->lifetime.high, m_FullLifetime.high, step * kGrowthFactor);
  m_Particles->tint.a = Lerp(m_Particles->tint.a, 1, step);
  TrailLine::OnFrame();
}

}  // namespace zelmar
