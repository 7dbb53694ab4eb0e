#pragma once

#include "engine/core/Ref.h"

namespace zelmar {

class SceneObject;

/// What a missile draws behind it. It may outlast the missile, and goes back to its pool by itself.
class ITrailEffect {
 public:
  virtual void Attach(Ref<SceneObject> parent) = 0;
  virtual void Detach() = 0;

 protected:
  ~ITrailEffect() = default;
};

}  // namespace zelmar
