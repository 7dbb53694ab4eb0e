#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace zelmar {

class SceneObject;

/// What a test can see of an active computer fighter.
struct FighterView {
  const SceneObject* object;
  std::string name, tag, state;
  int difficulty;
  Vec3 position, forward;
  int life, lifeMax;
  bool armed;
  /// How far it is outside the ground that it patrols; 0 or less inside.
  float offBeat;
};

std::vector<FighterView> ViewFighters();

struct SpawnerView {
  std::string name;
  int roundIndex, roundCount;
  bool isEnd;
};

std::vector<SpawnerView> ViewSpawners();

}  // namespace zelmar
