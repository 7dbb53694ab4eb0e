/*
 * Registers the fields of a map, of its generator values and of their placement with the engine's
 * reflection, each under its member's name. The Describe methods only pair names with member
 * pointers and keep no state of their own, so a new field has to be added here to be registered
 * with the others.
 */
#include "world/terrain/SO_Map.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void ClsTerrainGeneratorValues::ClsTransformValues::Describe(TypeInfo<ClsTransformValues>& type) {
  type.Field("Position", &ClsTransformValues::Position)
      .Field("Rotation", &ClsTransformValues::Rotation)
      .Field("Scale", &ClsTransformValues::Scale);
}

// MaxH is left out: it is static, so it belongs to no single set of values and has no member
// pointer. Scale is the relief's, apart from the Scale inside TransformValues, which is the
// placement's.
void ClsTerrainGeneratorValues::Describe(TypeInfo<ClsTerrainGeneratorValues>& type) {
  using Values = ClsTerrainGeneratorValues;
  type.Field("TransformValues", &Values::TransformValues)
      .Field("ForestTemplate", &Values::ForestTemplate)
      .Field("TerrainType", &Values::TerrainType)
      .Field("TerrainSize", &Values::TerrainSize)
      .Field("TerrainSizeMultiplier", &Values::TerrainSizeMultiplier)
      .Field("TerrainHeightMultiplier", &Values::TerrainHeightMultiplier)
      .Field("TotalVertices", &Values::TotalVertices)
      .Field("IsBase", &Values::IsBase)
      .Field("TrianglesCount", &Values::TrianglesCount)
      .Field("RockOnSlope", &Values::RockOnSlope)
      .Field("ScaleHM", &Values::ScaleHM)
      .Field("OffsetHM", &Values::OffsetHM)
      .Field("CreateTangent", &Values::CreateTangent)
      .Field("Heatmap", &Values::Heatmap)
      .Field("Scale", &Values::Scale)
      .Field("Mesh", &Values::Mesh)
      .Field("VIndex", &Values::VIndex)
      .Field("TIndex", &Values::TIndex)
      .Field("InitialGrid", &Values::InitialGrid)
      .Field("Flip", &Values::Flip)
      .Field("ErrorPercent", &Values::ErrorPercent);
}

// ForestTemplate here is the map's own; the generator values hold a separate reference of the same
// name.
void SO_Map::Describe(TypeInfo<SO_Map>& type) {
  type.Field("Terrain", &SO_Map::Terrain)
      .Field("DefaultHeatmap", &SO_Map::DefaultHeatmap)
      .Field("TerrainMaterials", &SO_Map::TerrainMaterials)
      .Field("ForestTemplate", &SO_Map::ForestTemplate)
      .Field("WaterMaterial", &SO_Map::WaterMaterial)
      .Field("TerrainGeneratorValues", &SO_Map::TerrainGeneratorValues);
}

}  // namespace zelmar
