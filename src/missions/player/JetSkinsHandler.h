#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Material;
class MeshRenderer;

/// Holds the renderer and the material of a jet's main body, for whatever dresses the jet in a skin; it does
/// nothing itself.
class JetSkinsHandler : public Component {
 public:
  static void Describe(TypeInfo<JetSkinsHandler>& type);

  Ref<MeshRenderer> _meshRenderer;
  Ref<Material> _mainBodyMaterial;
};

}  // namespace zelmar
