#pragma once

#include "weapons/effects/ScreenPostEffectBase.h"

namespace zelmar {

/// Reddens the edges of the picture as the player's jet is hurt.
class BloodScreenEffect : public ScreenPostEffectBase {
 public:
  static void Describe(TypeInfo<BloodScreenEffect>& type);

  bool IsVisible() const override { return bloodShader && bloodAmount > 0; }
  void Apply(const Texture& source, RenderTarget& destination) override;

  /// Made from `bloodShader` on first use; unset when there is no shader or the driver cannot compile it.
  Ref<zelmar::Material> Material();

  Ref<Shader> bloodShader;
  Ref<Texture> mainTexture;
  float edgeSharpness = 1;
  /// From 0 to 1.
  float bloodAmount = 0;

 private:
  Ref<zelmar::Material> m_BloodMaterial;
};

}  // namespace zelmar
