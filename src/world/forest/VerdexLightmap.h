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

 private:
  /// Makes and publishes the texture on first use.
  static Pixels& Init();

  static inline RunWide<std::unique_ptr<Texture>> s_Texture;
};

}  // namespace zelmar
