#include "world/water/ShoreRipples.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {
// The terrain draws ground, shore and water bed with its materials in that order.
constexpr int kShoreMaterial = 1;
}  // namespace

void ShoreRipples::Describe(TypeInfo<ShoreRipples>& type) {
  type.Field("sea", &ShoreRipples::sea).Field("textures", &ShoreRipples::textures);
}

// Late, so that the shore shows the offsets of the same frame as the sea.
void ShoreRipples::OnLateFrame() {
  if (!sea) return;
  const Ref<Material> from = sea->ShownMaterial();
  const Ref<MeshRenderer> terrain = Owner().GetComponent<MeshRenderer>();
  const Ref<Material> shore = terrain ? terrain->ShownMaterial(kShoreMaterial) : Ref<Material>();
  if (!from || !shore) return;
  for (const std::string& texture : textures)
    shore->SetTextureOffset(texture, from->GetTextureOffset(texture));
}

}  // namespace zelmar
