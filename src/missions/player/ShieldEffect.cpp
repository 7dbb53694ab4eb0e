/*
 * Stores the side and time of the latest hit and hands both to the bubble's material every late
 * frame.
 */
#include "missions/player/ShieldEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void ShieldEffect::Describe(TypeInfo<ShieldEffect>& type) {
  type.Field("bubble", &ShieldEffect::bubble)
      .Field("hitSound", &ShieldEffect::hitSound)
      .Field("rippleSeconds", &ShieldEffect::rippleSeconds);
}

void ShieldEffect::ShowHit(Vec3 point) {
  m_HitDirection = Normalized(bubble->Owner().ToLocalPoint(point));
  m_HitTime = Time::Now();
  if (hitSound) hitSound->Play();
}

void ShieldEffect::OnLateFrame() {
  // Before the first hit the time is minus infinity, so progress is already 1; 0.3 seconds into a
  // 0.6 second ripple it is 0.5.
  const float progress = Clamp01((Time::Now() - m_HitTime) / rippleSeconds);
  bubble->OwnMaterial().SetVector("_Hit", Vec4(m_HitDirection, progress));
}

}  // namespace zelmar
