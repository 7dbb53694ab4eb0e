// What is seen and heard of the flight: flames, vortices, speed lines and the engine.

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "flight/model/FighterFlightSystem.h"

namespace zelmar {
namespace {

// Multiples of the damping rates.
constexpr float kFlameGrowth = 10;
constexpr float kFlameFadeOut = 5;
constexpr float kVortexFadeOut = 20;
constexpr float kEngineSpoolDown = 2;

/// What has faded this far is gone.
constexpr float kFadedAway = 1e-3f;

// Covers `rate` times the frame's seconds of the gap that is left, so the change slows near the
// target: at rate 2 and 0.02 seconds, 1 falling to 0 goes to 0.96.
void Fade(float& value, float target, float rate) {
  value = Lerp(value, target, rate * Time::Delta());
  // Such steps only creep up on 0, while `UpdateVortices` goes on emitting for as long as a value
  // is above it.
  if (target == 0 && value < kFadedAway) value = 0;
}

// With a damping of 1 at 60 frames a second, a vortex closes 1/60 of the gap in a frame as it
// appears, but 20/60, a third, as it goes.
void FadeVortexAlpha(float& alpha, bool shown, float maxAlpha, float damping) {
  Fade(alpha, shown ? maxAlpha : 0, damping * (shown ? 1 : kVortexFadeOut));
}

void Show(const FighterFlightSystem::Vortex& vortex, float alpha, bool emitting) {
  vortex.vortexParticleSystem->color.a = alpha;
  vortex.vortexParticleSystem->rate = emitting ? vortex.rateOverTime : 0;
}

}  // namespace

void FighterFlightSystem::PlayCollisionSound() {
  if (collisionSoundInfo.collisionAudioSource) collisionSoundInfo.collisionAudioSource->Play();
}

void FighterFlightSystem::StartEffects() {
  // The rates have to be read before `UpdateVortices`, which sets the rate of a hidden vortex to
  // 0; read afterwards, that 0 would be kept as its shown rate.
  for (List<Vortex>* vortices : {&lowG_Vortexes, &highG_Vortexes}) {
    for (Vortex& vortex : *vortices) vortex.rateOverTime = vortex.vortexParticleSystem->rate;
  }
  UpdateVortices();

  engineSoundInfo.CurrentPitch = engineSoundInfo.neutralPitch;
  if (const Ref<AudioSource> engine = engineSoundInfo.engineAudioSource) {
    engine->pitch = engineSoundInfo.CurrentPitch;
    engine->Play();
  }
}

// When the afterburner lights, speed rises at ten times the rate of opacity; when it goes out,
// opacity falls at five times the rate of speed, so the flame turns transparent before it slows.
void FighterFlightSystem::UpdateFlames() {
  const bool lit = m_OpenTailFlames;
  Fade(m_TailFlameCurrentSpeed, lit ? tailFlameMaxSpeed : 0,
       tailFlameSpeedDamping * (lit ? kFlameGrowth : 1));
  Fade(m_TailMaterialCurrentAlphaValue, lit ? 1 : 0, tailFlameSpeedDamping * (lit ? 1 : kFlameFadeOut));
  for (const TailFlame& flame : tailFlameArray) {
    flame.tailFlameParticleSystem->speed = m_TailFlameCurrentSpeed;
    flame.tailFlameParticleSystem->tint.a = m_TailMaterialCurrentAlphaValue;
  }
}

void FighterFlightSystem::UpdateVortices() {
  Fade(m_LowG_VortexCurrentSpeed, m_Show_LowG_Vortex ? lowG_VortexMaxSpeed : 0, lowG_VortexSpeedDamping);
  FadeVortexAlpha(m_LowG_VortexCurrentAlpha, m_Show_LowG_Vortex, lowG_VortexMaxAlpha,
                  lowG_VortexAlphaDamping);
  for (const Vortex& vortex : lowG_Vortexes) {
    vortex.vortexParticleSystem->speed = m_LowG_VortexCurrentSpeed;
    // Emission goes on until both speed and opacity have faded out, so the vortex trails off
    // instead of being cut.
    Show(vortex, m_LowG_VortexCurrentAlpha, m_LowG_VortexCurrentSpeed > 0 || m_LowG_VortexCurrentAlpha > 0);
  }

  FadeVortexAlpha(m_HighG_VortexCurrentAlpha, m_Show_HighG_Vortex, highG_VortexMaxAlpha,
                  highG_VortexAlphaDamping);
  for (const Vortex& vortex : highG_Vortexes)
    Show(vortex, m_HighG_VortexCurrentAlpha, m_HighG_VortexCurrentAlpha > 0);
}

void FighterFlightSystem::UpdateSpeedLines() {
  HighSpeedEffectInfo& lines = highSpeedEffectInfo;
  if (!lines.highSpeedEffect) return;
  Fade(lines.CurrentRate, m_OpenTailFlames ? lines.maxRate : lines.minRate, lines.fadeSpeedDamping);
  Fade(lines.CurrentAlpha, m_OpenTailFlames ? lines.maxColorAlpha : lines.minColorAlpha,
       lines.fadeSpeedDamping);
  lines.highSpeedEffect->color.a = lines.CurrentAlpha;
  lines.highSpeedEffect->rate = lines.CurrentRate;
}

void FighterFlightSystem::UpdateEngineSound() {
  EngineSoundInfo& sound = engineSoundInfo;
  if (!sound.engineAudioSource) return;
  // Braking is tested first because both levels can be above 0 while one is still falling. The
  // pitch then drops at twice the usual rate.
  if (m_Fighter_Controls.brake > 0) {
    Fade(sound.CurrentPitch, sound.minPitch, sound.pitchFadeDamping * kEngineSpoolDown);
  } else {
    Fade(sound.CurrentPitch, m_Fighter_Controls.throttle > 0 ? sound.maxPitch : sound.neutralPitch,
         sound.pitchFadeDamping);
  }
  sound.engineAudioSource->pitch = sound.CurrentPitch;
}

}  // namespace zelmar
