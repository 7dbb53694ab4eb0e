/*
 * Blends a texture into the picture through a shader, by the amount in `bloodAmount`. Apply asks
 * Material for the material at each draw and hands it the current fields, so a changed field shows
 * in the next picture. Without a material the picture is copied on unchanged, since the
 * destination must be filled either way.
 */
#include "weapons/effects/BloodScreenEffect.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/Renderer.h"
#include "engine/render/resources/Shader.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {

void BloodScreenEffect::Describe(TypeInfo<BloodScreenEffect>& type) {
  type.Base<ScreenPostEffectBase>()
      .Field("bloodShader", &BloodScreenEffect::bloodShader)
      .Field("mainTexture", &BloodScreenEffect::mainTexture)
      .Field("edgeSharpness", &BloodScreenEffect::edgeSharpness)
      .Field("bloodAmount", &BloodScreenEffect::bloodAmount);
}

Ref<Material> BloodScreenEffect::Material() {
  m_BloodMaterial = CheckShaderAndCreateMaterial(bloodShader, m_BloodMaterial);
  return m_BloodMaterial;
}

void BloodScreenEffect::Apply(const Texture& source, RenderTarget& destination) {
  const Ref<zelmar::Material> material = Material();
  if (!material) return Renderer::Blit(source, destination);
  // The field itself is clamped, so 1.4 reads as 1 afterwards.
  bloodAmount = Clamp01(bloodAmount);
  material->SetTexture("_BlendTex", mainTexture);
  material->SetFloat("_BlendAmount", bloodAmount);
  material->SetFloat("_EdgeSharpness", edgeSharpness);
  Renderer::Blit(source, destination, &*material);
}

}  // namespace zelmar
