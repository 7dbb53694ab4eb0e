/*
 * Produces one shake by walking through Perlin noise and scaling each sample by a strength. After
 * one of the set-up calls, every UpdateShake takes a sample, lets Fade step the strength and moves
 * on through the noise. `m_Sustain` decides whether the strength is rising or held, or else
 * falling, and the state queries follow from it together with the strength.
 */
#include "flight/camera/CameraShakeInstance.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace zelmar {
namespace {

// How far from the origin a shake may begin in the noise.
constexpr float kLastingShakeSpread = 1000;
constexpr float kSingleShakeSpread = 100;

}  // namespace

const std::string& CameraShakeInstance::Name() const {
  static const std::string name = "Camera shake";
  return name;
}

void CameraShakeInstance::Initializate(float magnitude, float roughness) {
  Magnitude = magnitude;
  Roughness = roughness;
  // The strength is not touched here: after a Reset it is 0, and StartFadeIn has to set it going.
  m_Sustain = true;
  m_Tick = Random().Range(-kLastingShakeSpread, kLastingShakeSpread);
}

void CameraShakeInstance::Initializate(float magnitude, float roughness, float fadeInTime,
                                       float fadeOutTime) {
  Magnitude = magnitude;
  Roughness = roughness;
  m_FadeInDuration = fadeInTime;
  m_FadeOutDuration = fadeOutTime;
  m_Sustain = fadeInTime > 0;
  // With no fade-in the shake starts at full strength and already falling; otherwise it starts at
  // 0, and `m_Sustain` keeps it counted as shaking.
  m_CurrentFadeTime = m_Sustain ? 0 : 1;
  m_Tick = Random().Range(-kSingleShakeSpread, kSingleShakeSpread);
}

void CameraShakeInstance::Reset() {
  Magnitude = Roughness = m_FadeInDuration = m_FadeOutDuration = m_CurrentFadeTime = m_Tick = 0;
  m_MagnMod = m_RoughMod = 1;
  PositionInfluence = RotationInfluence = {};
  DeleteOnInactive = true;
  m_Sustain = false;
}

void CameraShakeInstance::StartFadeIn(float fadeInTime) {
  // Fade raises the strength only for a duration above zero, so an instant start has to be set
  // here.
  if (fadeInTime == 0) m_CurrentFadeTime = 1;
  m_FadeInDuration = fadeInTime;
  m_FadeOutDuration = 0;
  m_Sustain = true;
}

void CameraShakeInstance::StartFadeOut(float fadeOutTime) {
  if (fadeOutTime == 0) m_CurrentFadeTime = 0;
  m_FadeOutDuration = fadeOutTime;
  m_FadeInDuration = 0;
  m_Sustain = false;
}

Vec3 CameraShakeInstance::UpdateShake() {
  m_Amt = Vec3(PerlinNoise(m_Tick, 0), PerlinNoise(0, m_Tick), PerlinNoise(m_Tick, m_Tick)) - 0.5f;
  Fade();
  // The noise slows down with a falling strength: roughness 5 at strength 0.5 moves 2.5 a second.
  m_Tick += Time::Delta() * Roughness * m_RoughMod * (m_Sustain ? 1 : m_CurrentFadeTime);
  return m_Amt * Magnitude * m_MagnMod * m_CurrentFadeTime;
}

CameraShakeInstanceState CameraShakeInstance::CurrentState() const {
  if (IsFadingIn()) return CameraShakeInstanceState::FadingIn;
  if (IsFadingOut()) return CameraShakeInstanceState::FadingOut;
  return IsShaking() ? CameraShakeInstanceState::Sustained : CameraShakeInstanceState::Inactive;
}

void CameraShakeInstance::Fade() {
  if (m_Sustain && m_FadeInDuration > 0) {
    if (m_CurrentFadeTime < 1) {
      m_CurrentFadeTime += Time::Delta() / m_FadeInDuration;
    } else if (m_FadeOutDuration > 0) {
      // Full strength was reached in an earlier call, so the fade-out takes its first step in this
      // one.
      m_Sustain = false;
    }
  }
  if (m_Sustain) return;
  m_CurrentFadeTime = m_FadeOutDuration > 0 ? m_CurrentFadeTime - Time::Delta() / m_FadeOutDuration : 0;
}

}  // namespace zelmar
