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

// Left on objects of older mission scenes; they do nothing in play. A `Study` only marked the world's origin
// while a scene was laid out.
class Study : public Component {};
class Conflic : public Component {};
class TouchInput : public Component {};
class PlaceholderComponent : public Component {};

}  // namespace zelmar
