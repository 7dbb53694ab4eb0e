#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace zelmar {

enum class CameraShakeInstanceState { FadingIn, FadingOut, Sustained, Inactive };

/// Smooth noise that fades in and out.
class CameraShakeInstance : public Object {
 public:
  const std::string& Name() const override;

  /// A shake that lasts until it is told to fade out.
  void Initializate(float magnitude, float roughness);
  /// A shake that fades in and then out.
  void Initializate(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
  void Reset();
  void StartFadeIn(float fadeInTime);
  void StartFadeOut(float fadeOutTime);
  /// Moves on by a frame, and returns the offset before any influence.
  Vec3 UpdateShake();

  float NormalizedFadeTime() const { return m_CurrentFadeTime; }
  bool IsShaking() const { return m_CurrentFadeTime > 0 || m_Sustain; }
  bool IsFadingOut() const { return !m_Sustain && m_CurrentFadeTime > 0; }
  bool IsFadingIn() const { return m_CurrentFadeTime < 1 && m_Sustain && m_FadeInDuration > 0; }
  CameraShakeInstanceState CurrentState() const;

  float Magnitude = 0;
  /// The speed of the noise.
  float Roughness = 0;
  float ScaleMagnitude() const { return m_MagnMod; }
  void SetScaleMagnitude(float scale) { m_MagnMod = scale; }
  float ScaleRoughness() const { return m_RoughMod; }
  void SetScaleRoughness(float scale) { m_RoughMod = scale; }
  Vec3 PositionInfluence;
  /// In degrees.
  Vec3 RotationInfluence;
  /// Goes back to the pool when it has faded out.
  bool DeleteOnInactive = true;

 private:
  void Fade();

  /// Multiply the roughness and the magnitude.
  float m_RoughMod = 1;
  float m_MagnMod = 1;
  float m_FadeInDuration = 0;
  float m_FadeOutDuration = 0;
  bool m_Sustain = false;
  /// The strength, from 0 to 1.
  float m_CurrentFadeTime = 0;
  /// The place in the noise.
  float m_Tick = 0;
  /// The latest sample of the noise, before any scale.
  Vec3 m_Amt;
};

}  // namespace zelmar
