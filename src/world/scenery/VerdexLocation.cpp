#include "world/scenery/VerdexLocation.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {
Ref<SceneObject> FirstOf(const List<Ref<SceneObject>>& list) { return list.empty() ? nullptr : list.front(); }
}  // namespace

void VerdexLocation::Describe(TypeInfo<VerdexLocation>& type) {
  type.Field("terrainType", &VerdexLocation::terrainType)
      .Field("road", &VerdexLocation::road)
      .Field("bridge", &VerdexLocation::bridge)
      .Field("boats", &VerdexLocation::boats)
      .Field("ships", &VerdexLocation::ships)
      .Field("tanks", &VerdexLocation::tanks)
      .Field("town", &VerdexLocation::town)
      .Operation("GetTerrainTypeName", &VerdexLocation::GetTerrainTypeName);
}

void VerdexBaseLocation::Describe(TypeInfo<VerdexBaseLocation>& type) {
  type.Field("forestTemplates", &VerdexBaseLocation::forestTemplates)
      .Field("locationTemplates", &VerdexBaseLocation::locationTemplates)
      .Operation("GetForestTemplate", &VerdexBaseLocation::GetForestTemplate)
      .Operation("GetBaseLocationTemplate", &VerdexBaseLocation::GetBaseLocationTemplate);
}

Ref<SceneObject> VerdexBaseLocation::GetForestTemplate() {
  return instance ? FirstOf(instance->forestTemplates) : nullptr;
}

Ref<SceneObject> VerdexBaseLocation::GetBaseLocationTemplate() {
  return instance ? FirstOf(instance->locationTemplates) : nullptr;
}

void VerdexBaseLocation::OnCreate() {
  if (instance) return Destroy(this);
  instance = this;
  Owner().KeepAcrossScenes();
}

}  // namespace zelmar
