/*
 * Gives screen effects their support check and their material. The check runs at the start and
 * disables the effect where image effects are unsupported. Derived effects pass in the material
 * they got last time, and get it back as long as it still fits the shader.
 */
#include "weapons/effects/ScreenPostEffectBase.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/Renderer.h"
#include "engine/render/resources/Shader.h"
#include "platform/Log.h"

namespace zelmar {

void ScreenPostEffectBase::Describe(TypeInfo<ScreenPostEffectBase>& type) {
  type.Operation("CheckResources", &ScreenPostEffectBase::CheckResources)
      .Operation("CheckSupport", &ScreenPostEffectBase::CheckSupport)
      .Operation("CheckShaderAndCreateMaterial", &ScreenPostEffectBase::CheckShaderAndCreateMaterial);
}

void ScreenPostEffectBase::CheckResources() {
  if (!CheckSupport()) SetEnabled(false);
}

bool ScreenPostEffectBase::CheckSupport() {
  if (Renderer::SupportsImageEffects()) return true;
  LogWarning("This platform does not support image effects or render textures.");
  return false;
}

Ref<Material> ScreenPostEffectBase::CheckShaderAndCreateMaterial(Ref<Shader> shader, Ref<Material> material) {
  if (!shader) return {};
  const bool supported = Renderer::SupportsShader(*shader);
  if (supported && material && material->shader == shader) return material;
  if (!supported) return {};
  // This object owns one material at a time. Making another destroys the one before, so a caller
  // must replace its reference with the result, and one effect can't hold materials for two
  // shaders this way.
  m_Made = std::make_unique<Material>(shader);
  return m_Made.get();
}

}  // namespace zelmar
