/*
 * Registers the render types with the asset system and with reflection, in one call.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Lighting.h"
#include "engine/render/cameras/CameraDirector.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/models/Model.h"

namespace zelmar {

void RegisterRenderTypes() {
  Assets::RegisterFileType<Mesh>();
  Assets::RegisterFileType<ModelFile>();
  Assets::RegisterFileType<Shader>();
  Assets::RegisterFileType<Texture>();

  // Texture is in both lists, as a file type and a reflected type. Mesh, ModelFile and Shader are
  // registered only as file types here.
  RegisterType<Material>();
  RegisterType<RenderTarget>();
  RegisterType<Texture>();

  RegisterType<Camera>();
  RegisterType<CameraDirector>();
  RegisterType<Environment>();
  RegisterType<MeshRenderer>();
  RegisterType<Model>();
  RegisterType<SunLight>();
  RegisterType<VirtualCamera>();
}

}  // namespace zelmar
