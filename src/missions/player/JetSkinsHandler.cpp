/*
 * Registers the two references by name; the headers included here complete the types that the
 * class's header only forward-declares.
 */
#include "missions/player/JetSkinsHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Material.h"

namespace zelmar {

void JetSkinsHandler::Describe(TypeInfo<JetSkinsHandler>& type) {
  type.Field("_meshRenderer", &JetSkinsHandler::_meshRenderer)
      .Field("_mainBodyMaterial", &JetSkinsHandler::_mainBodyMaterial);
}

}  // namespace zelmar
