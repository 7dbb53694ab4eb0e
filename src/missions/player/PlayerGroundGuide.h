#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// Keeps its object beside the player's jet: level, at the jet's height and on its heading.
class PlayerGroundGuide : public Component {
 public:
  static void Describe(TypeInfo<PlayerGroundGuide>& type);

  Ref<SceneObject> _tPlayer;
  Vec3 _positionOffsetFromPlayer{0, 0, 5};

 private:
  void OnFrame() override;
};

}  // namespace zelmar
