#pragma once

#include <memory>

#include "engine/core/RunWide.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

/// The trees' shadows on the ground near the centre of the world: the global texture "_Shadows".
class VerdexLightmap {
 public:
  static void Clear();
  /// A short streak away from the sun, over whatever was there.
  static void AddShadow(Vec3 v);
  static void AddShadowHouse(Vec3 v);
  /// Shows the changes.
  static void Apply();

 private:
  /// Makes and publishes the texture on first use.
  static ChannelTexture& Init();

  static inline RunWide<std::unique_ptr<ChannelTexture>> s_Texture;
};

}  // namespace zelmar
