#pragma once

#include <memory>

#include "engine/render/cameras/ImageEffect.h"
#include "engine/render/resources/Material.h"

namespace zelmar {

/// An image effect that draws through a material of its own.
class ScreenPostEffectBase : public ImageEffect {
 protected:
  Material& MaterialFor(Ref<Shader> shader) {
    if (!m_Material || m_Material->shader != shader) m_Material = std::make_unique<Material>(shader);
    return *m_Material;
  }

 private:
  std::unique_ptr<Material> m_Material;
};

}  // namespace zelmar
