/*
 * Emits smoke while attached, optionally wobbling the emitter, and stops emitting when let go. The
 * base class then waits for `recycleTime`, which OnCreate takes from the longest particle
 * lifetime, so a particle born just before Detach can live out its time.
 */
#include "weapons/effects/TrailSmoke.h"

#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void TrailSmoke::Describe(TypeInfo<TrailSmoke>& type) {
  // Its recycling time comes from its particles, so the line's own is not for data to set.
  type.Base<PoolItem>()
      .Field("openJitterEffect", &TrailSmoke::openJitterEffect)
      .Field("jitterSpeed", &TrailSmoke::jitterSpeed)
      .Field("jitterAngleMax", &TrailSmoke::jitterAngleMax)
      .Field("jitterRefreshRate", &TrailSmoke::jitterRefreshRate)
      .Operation("Attach", &TrailSmoke::Attach)
      .Operation("Detach", &TrailSmoke::Detach);
}

void TrailSmoke::OnCreate() {
  m_ParticleSystem = Owner().GetComponentInChildren<ParticleSystem>();
  m_OriginalEulers = m_ParticleSystem->Owner().LocalEulerAngles();
  recycleTime = m_ParticleSystem->lifetime.high;
}

void TrailSmoke::OnEnable() {
  TrailLine::OnEnable();
  // Detach left this off on the previous use.
  m_ParticleSystem->emitting = true;
  m_JitterEffectTimer = Time::Now();
  m_JitterRot = m_NewJitterRot = Vec3();
}

void TrailSmoke::Detach() {
  TrailLine::Detach();
  m_ParticleSystem->emitting = false;
}

void TrailSmoke::OnFrame() {
  if (openJitterEffect && Owner().Parent()) Jitter();
  TrailLine::OnFrame();
}

void TrailSmoke::Jitter() {
  // At 15 a second, a new goal comes about every 0.067 seconds. At 90 degrees a second the offset
  // moves about 6 in that time, so a distant goal may be replaced before it is reached.
  if (Time::Now() - m_JitterEffectTimer >= 1 / jitterRefreshRate) {
    m_JitterEffectTimer = Time::Now();
    for (int axis = 0; axis < 3; ++axis)
      m_NewJitterRot[axis] = Random().Range(-jitterAngleMax, jitterAngleMax);
  }
  m_JitterRot = MoveTowards(m_JitterRot, m_NewJitterRot, jitterSpeed * Time::Delta());
  // Added to the original angles rather than the current ones, so the wobble can't build up into a
  // drift.
  m_ParticleSystem->Owner().SetLocalEulerAngles(m_OriginalEulers + m_JitterRot);
}

}  // namespace zelmar
