/*
 * Keeps the jet's tail flames, engine sound and wing trails in step with how it flies. Flames and
 * pitch are eased each frame towards goals set by the throttle's sign, while the steering switches
 * the trails, with WingTrailShow in a turn and WingTrailHide in straight flight. ResetEffects has
 * to come before the first frame, since it takes the flame colours that each frame writes back.
 */
#include "ai/fighter/AIFighterFlightSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/scene/SceneObject.h"
#include "missions/survival/SurvivalMode.h"
#include "weapons/effects/ITrailEffect.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {
// Factors on the dampings: flames leap out and fade quickly, and braking is heard at once.
constexpr float kFlameLeap = 10;
constexpr float kFlameFade = 5;
constexpr float kBrakingPitchFade = 2;
}  // namespace

void AIFighterFlightSystem::ResetEffects() {
  // Survival's waves are too many for trails.
  if (!SurvivalMode::Instance) WingTrailAttach();
  m_TailFlameCurrentSpeed = 0;
  // Each flame must have its particle system, whereas the engine's sound may be absent. On a later
  // reset the tint read back has a faded alpha, but UpdateTailFlames replaces the alpha every
  // frame.
  for (TailFlame& flame : tailFlames) {
    flame.tailFlame_PS_MainModle = flame.tailFlameParticleSystem;
    flame.TailFlameRenderMaterial = flame.tailFlameParticleSystem->material;
    flame.TailFlameStartColor = flame.tailFlameParticleSystem->color;
    flame.TailFlameMaterialColor = flame.tailFlameParticleSystem->tint;
  }
  m_EnginePitch = engineSoundInfo.neutralPitch;
  if (engineSoundInfo.engineAudioSource) engineSoundInfo.engineAudioSource->pitch = m_EnginePitch;
}

void AIFighterFlightSystem::OnFrame() {
  // Free flight leaves the pilot's last controls in place without obeying them, so the effects act
  // as at cruise.
  const float throttle = m_FreeFlight ? 0 : m_Fighter_Controls.throttleControl;
  UpdateTailFlames(throttle);
  UpdateEngineSound(throttle);
}

void AIFighterFlightSystem::UpdateTailFlames(float throttle) {
  // In a frame of 1/60 s at a damping of 1 this is 0.0167: opening the throttle takes the flame's
  // speed from 0 to 5.8 of 35, but its alpha only from 0 to 0.017.
  const float easing = Time::Delta() * tailFlameSpeedDamping;
  float& speed = m_TailFlameCurrentSpeed;
  float& alpha = m_TailMaterialCurrentAlphaValue;
  if (throttle > 0) {
    speed = Lerp(speed, tailFlameMaxSpeed, easing * kFlameLeap);
    alpha = Lerp(alpha, 1, easing);
  } else {
    speed = Lerp(speed, 0, easing);
    alpha = Lerp(alpha, 0, easing * kFlameFade);
  }

  // Easing nears zero without quite getting there, so the flame needs a cut-off to stop emitting.
  constexpr float kInvisible = 0.01f;
  for (const TailFlame& flame : tailFlames) {
    ParticleSystem& particles = *flame.tailFlameParticleSystem;
    particles.speed = speed;
    particles.color = flame.TailFlameStartColor;
    particles.tint = flame.TailFlameMaterialColor;
    particles.tint.a = alpha;
    particles.emitting = alpha > kInvisible;
  }
}

void AIFighterFlightSystem::UpdateEngineSound(float throttle) {
  const EngineSoundInfo& sound = engineSoundInfo;
  const float goal = throttle > 0 ? sound.maxPitch : throttle < 0 ? sound.minPitch : sound.neutralPitch;
  const float damping = sound.pitchFadeDamping * (throttle < 0 ? kBrakingPitchFade : 1);
  m_EnginePitch = Lerp(m_EnginePitch, goal, Time::Delta() * damping);
  if (sound.engineAudioSource) sound.engineAudioSource->pitch = m_EnginePitch;
}

void AIFighterFlightSystem::WingTrailAttach() {
  for (WingTrailInfo& tip : WingTrailInfoArray) {
    // A held handler marks the mount as taken, so a reset fills only the mounts without one.
    if (tip.TrailEffectComponentHandler) continue;
    SceneObject& mount = *tip.wingTrailMountPoint;
    const Ref<SceneObject> trail = SpawnPooled(wingTrail, mount.Position(), mount.Rotation());
    tip.TrailRenderer = trail->GetComponentInChildren<Trail>();
    tip.TrailEffectComponentHandler = trail->GetComponent<ITrailEffect>();
    // The pooled trail must have an ITrailEffect; a Trail is optional, and showing and hiding pass
    // over a mount without one.
    tip.TrailEffectComponentHandler->Attach(mount);
    tip.RemainTimeBeforeHide = tip.TrailRenderer ? tip.TrailRenderer->time : 0;
    tip.RemainTimer = Time::Now();
    tip.RemainTimerLock = false;
  }
}

void AIFighterFlightSystem::WingTrailDetach() {
  for (WingTrailInfo& tip : WingTrailInfoArray) {
    tip.TrailRenderer = {};
    // The handler is cleared as it is used, so a second call does nothing and the mount can take a
    // new trail.
    if (const auto effect = std::exchange(tip.TrailEffectComponentHandler, {})) effect->Detach();
  }
}

void AIFighterFlightSystem::WingTrailShow() {
  for (WingTrailInfo& tip : WingTrailInfoArray) {
    tip.RemainTimerLock = false;
    if (tip.TrailRenderer) tip.TrailRenderer->emitting = true;
  }
}

// The vapour goes on for a trail's length after the turn.
void AIFighterFlightSystem::WingTrailHide() {
  for (WingTrailInfo& tip : WingTrailInfoArray) {
    // Only the first call after a turn notes the time; otherwise the wait would start again at
    // each step. With a trail of 2 s and a turn that ends at 10 s, drawing stops at 12 s.
    if (!std::exchange(tip.RemainTimerLock, true)) tip.RemainTimer = Time::Now();
    if (tip.TrailRenderer && Time::Now() - tip.RemainTimer >= tip.RemainTimeBeforeHide)
      tip.TrailRenderer->emitting = false;
  }
}

}  // namespace zelmar
