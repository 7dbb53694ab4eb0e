#pragma once

#include "engine/scene/SceneObject.h"

namespace zelmar {

/// Keeps its object between two heights.
class clampPosition : public Component {
  static constexpr float kLowest = 450;
  static constexpr float kHighest = 1000;

  void OnFrame() override {
    const Vec3 position = Owner().Position();
    Owner().SetPosition({position.x, Clamp(position.y, kLowest, kHighest), position.z});
  }
};

}  // namespace zelmar
