#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

class AudioSource;
class MeshRenderer;

/// Sends a ripple over the shield's bubble from the side on which it is hit (see shaders/shield.glsl).
class ShieldEffect : public Component {
 public:
  static void Describe(TypeInfo<ShieldEffect>& type);

  void ShowHit(Vec3 point);

  Ref<MeshRenderer> bubble;
  /// Optional.
  Ref<AudioSource> hitSound;
  float rippleSeconds = 0.6f;

 private:
  void OnLateFrame() override;

  /// In the bubble's own space.
  Vec3 m_HitDirection = kForward;
  float m_HitTime = -kInfinity;
};

}  // namespace zelmar
