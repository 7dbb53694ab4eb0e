#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/detection/Touch.h"
#include "engine/scene/Layers.h"

namespace zelmar {

/// Follows the pairs of colliders that are near each other, and notices when they meet and part.
class TouchTracker {
 public:
  void KeepApart(int layer, int otherLayer);

  /// Begins to follow the pair, if the two can touch at all.
  void Consider(Collider& a, Collider& b);
  /// The touches of this step, the oldest colliders first.
  std::vector<Touch> Update();

 private:
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

  struct Memory {
    /// The sums of the two colliders' counts when they were last tested.
    std::optional<std::uint32_t> versions;
    std::uint32_t absences = 0;
    bool touching = false;
    /// Empty while the two do not touch, and always for a trigger, which needs no points.
    std::vector<ContactPoint> points;
  };

  bool CanTouch(Collider& a, Collider& b) const;
  /// Returns whether the pair is still worth following.
  bool Follow(const Pair& pair, Memory& memory, std::vector<Touch>& touches) const;

  std::array<LayerMask, kLayerCount> m_PassesThrough;
  std::map<Pair, Memory> m_Pairs;
};

}  // namespace zelmar
