#pragma once

#include <memory>

#include "engine/render/cameras/ImageEffect.h"
#include "engine/render/resources/Material.h"

namespace zelmar {

/// An image effect that draws through a material of its own, and switches itself off where pictures cannot go
/// through effects.
class ScreenPostEffectBase : public ImageEffect {
 public:
  static void Describe(TypeInfo<ScreenPostEffectBase>& type);

  /// Switches the effect off when `CheckSupport` says no.
  void CheckResources();
  bool CheckSupport();
  /// `material` when it already draws with `shader`, or else a new one that does. Unset without a shader,
  /// and for one that the driver cannot compile.
  Ref<Material> CheckShaderAndCreateMaterial(Ref<Shader> shader, Ref<Material> material);

 protected:
  void OnStart() override { CheckResources(); }

 private:
  std::unique_ptr<Material> m_Made;
};

}  // namespace zelmar
