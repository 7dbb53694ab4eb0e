#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class FighterCameraSystem;
class FighterCenterControlSystem;
class FighterLifeSystem;

/// Lets a player who has been shot down fly on from the level's checkpoint.
class Checkpoint : public Component {
 public:
  static void Describe(TypeInfo<Checkpoint>& type);

  void ContinueFromCheckPoint();

  Ref<FighterLifeSystem> FighterLife;
  Ref<FighterCameraSystem> fighterCamera;
  Ref<FighterCenterControlSystem> fighterCenterControlSystem;
};

}  // namespace zelmar
