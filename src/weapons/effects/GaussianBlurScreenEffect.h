#pragma once

#include "engine/render/resources/Texture.h"
#include "weapons/effects/ScreenPostEffectBase.h"

namespace zelmar {

/// Blurs the picture at a reduced size, first one way and then the other, a little wider each time.
class GaussianBlurScreenEffect : public ScreenPostEffectBase {
 public:
  static void Describe(TypeInfo<GaussianBlurScreenEffect>& type);

  bool IsVisible() const override { return bool(gaussianBlurShader); }
  void Apply(const Texture& source, RenderTarget& destination) override;

  /// Made from `gaussianBlurShader` on first use; unset when there is none or the driver cannot compile it.
  Ref<zelmar::Material> Material();

  Ref<Shader> gaussianBlurShader;
  int iterations = 3;
  float blurSpread = 0.6f;
  /// Divides the picture's size.
  int downSample = 2;

 private:
  Ref<zelmar::Material> m_GaussianBlurMaterial;
  RenderTarget m_Blurred{{1, 1}, false};
  RenderTarget m_HalfBlurred{{1, 1}, false};
};

}  // namespace zelmar
