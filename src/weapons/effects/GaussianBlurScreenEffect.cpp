/*
 * Shrinks the picture, blurs it back and forth between two targets of its own, and stretches the
 * result over the destination. Each round runs pass 0 and then pass 1 and ends in `m_Blurred`, so
 * that target holds the result after any number of rounds, even none. Without a material the
 * picture is copied unchanged.
 */
#include "weapons/effects/GaussianBlurScreenEffect.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/Renderer.h"
#include "engine/render/resources/Shader.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

void GaussianBlurScreenEffect::Describe(TypeInfo<GaussianBlurScreenEffect>& type) {
  type.Base<ScreenPostEffectBase>()
      .Field("gaussianBlurShader", &GaussianBlurScreenEffect::gaussianBlurShader)
      .Field("iterations", &GaussianBlurScreenEffect::iterations)
      .Field("blurSpread", &GaussianBlurScreenEffect::blurSpread)
      .Field("downSample", &GaussianBlurScreenEffect::downSample);
}

Ref<Material> GaussianBlurScreenEffect::Material() {
  m_GaussianBlurMaterial = CheckShaderAndCreateMaterial(gaussianBlurShader, m_GaussianBlurMaterial);
  return m_GaussianBlurMaterial;
}

void GaussianBlurScreenEffect::Apply(const Texture& source, RenderTarget& destination) {
  const Ref<zelmar::Material> material = Material();
  if (!material) return Renderer::Blit(source, destination);
  // The floor of 1 prevents a division by zero. At 2, a picture of 1920 by 1080 is blurred at 960
  // by 540.
  const PixelSize size = source.Size() / std::max(downSample, 1);
  m_Blurred.width = m_HalfBlurred.width = size.x;
  m_Blurred.height = m_HalfBlurred.height = size.y;

  Renderer::Blit(source, m_Blurred);
  for (int i = 0; i < iterations; ++i) {
    // Grows with each round: a spread of 0.6 gives 1, 1.6 and 2.2.
    material->SetFloat("_BlurSize", blurSpread * i + 1);
    Renderer::Blit(m_Blurred, m_HalfBlurred, &*material, 0);
    Renderer::Blit(m_HalfBlurred, m_Blurred, &*material, 1);
  }
  Renderer::Blit(m_Blurred, destination);
}

}  // namespace zelmar
