#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace zelmar {

/// Keeps its object beside the player's jet: level, at the jet's height and on its heading.
class PlayerGroundGuide : public Component {
 public:
  static void Describe(TypeInfo<PlayerGroundGuide>& type);

  /// The other way to follow: at a fixed height over whatever ground lies below.
  void FollowGround();

  Ref<SceneObject> _tPlayer;
  Vec3 _positionOffsetFromPlayer{0, 0, 5};
  float _distanceToCheckGround = 5000;
  float _distanceToPositionFromGround = 400;
  LayerMask _groundLayer;

 private:
  void OnFrame() override;
};

}  // namespace zelmar
