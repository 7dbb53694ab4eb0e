#pragma once

#include <map>

#include "bake/sounds/Signal.h"

namespace zelmar {

/// Turns a tree of layers into samples. Each layer is its source plus its own layers, then shaped by its
/// envelope, its effects and its level, in that order.
class Synthesiser {
 public:
  /// Renders a layer over the timeline of its parent. With no frames in that, the content sets the length.
  Signal Render(const Recipe& layer, const Timeline& parent);

 private:
  Signal Gather(const Recipe& layer, Timeline& timeline);

  /// A drum or a note that a tune plays a hundred times is rendered once.
  std::map<const void*, Signal> m_Rendered;
  int m_NextSeed = 0;
};

}  // namespace zelmar
