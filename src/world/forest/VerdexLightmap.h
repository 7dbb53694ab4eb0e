#pragma once

#include <memory>

#include "engine/core/RunWide.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// The trees' shadows on the ground near the centre of the world: the global texture "_Shadows". There is one
/// for the whole run; the component only lets data reach it.
class VerdexLightmap : public Component {
 public:
  static void Describe(TypeInfo<VerdexLightmap>& type);

  static void Clear();
  /// A short streak away from the sun, over whatever was there.
  static void AddShadow(Vec3 v);
  static void AddShadowHouse(Vec3 v);
  /// Shows the changes.
  static void Apply();

  /// The picture's edge in pixels, and its pixels for each unit of the world.
  static constexpr int res = 1024;
  static constexpr float mul = 0.17066666f;
  /// What the shades of a tree's streak are taken from, and the shade under a house. The picture keeps
  /// no alpha.
  static constexpr Color c2{1, 1, 1, 1};
  static constexpr Color c3{0.3f, 0.35f, 0.4f, 0.5f};

 private:
  /// Makes and publishes the texture on first use.
  static ChannelTexture& Init();

  /// The picture, made on first use: of one channel, the red that the ground's shader reads.
  static inline RunWide<std::unique_ptr<ChannelTexture>> rt;
};

}  // namespace zelmar
