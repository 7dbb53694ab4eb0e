#pragma once

#include "engine/data/DataAsset.h"
#include "engine/render/cameras/ImageEffect.h"
#include "engine/render/resources/Material.h"

namespace zelmar {

/// The settings of the rain drops on the lens.
class RainDrops : public DataAsset {
 public:
  static void Describe(TypeInfo<RainDrops>& type);

  /// Its "_Amount" runs from 0, dry, to 1.
  Ref<Material> material;
  /// On, the drops dry up; off, they gather.
  bool fade = true;
  float fadeSeconds = 1.5f;
};

/// Draws rain drops over its camera's picture. It costs nothing while the lens is dry.
class ScreenRain : public ImageEffect {
 public:
  bool IsVisible() const override { return settings && m_Wetness > 0; }
  void Apply(const Texture& source, RenderTarget& destination) override;

  Ref<RainDrops> settings;

 private:
  void OnFrame() override;

  float m_Wetness = 0;
};

/// Holds a scene's effects on the picture, and puts them on whichever camera is the main one.
class ScreenEffects : public Component {
 public:
  static void Describe(TypeInfo<ScreenEffects>& type);

  Ref<RainDrops> rain;

 private:
  void OnFrame() override;
  void OnDisable() override;

  Ref<ScreenRain> m_Effect;
};

}  // namespace zelmar
