#include "world/terrain/VerdexTerrainGenerator.h"

#include "engine/core/Guard.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/World.h"
#include "framework/run/Is.h"
#include "framework/scenes/SO_SceneLoader.h"
#include "platform/Log.h"
#include "world/scenery/VerdexTangent.h"
#include "world/terrain/TerrainSurface.h"

namespace zelmar {
namespace {

void Trace(std::string_view line) {
  if (Is::DebugBuild()) LogInfo("Velor: {}", line);
}

}  // namespace

void VerdexTerrainGenerator::Describe(TypeInfo<VerdexTerrainGenerator>& type) {
  type.Field("_autoGenerateOnStart", &VerdexTerrainGenerator::_autoGenerateOnStart)
      .Field("values", &VerdexTerrainGenerator::values)
      .ReadOnly("TrianglesCount", &VerdexTerrainGenerator::TrianglesCount)
      .Operation("Initialize", &VerdexTerrainGenerator::Initialize);
}

void VerdexTerrainGenerator::SetupTerrain(Ref<SO_Map> soMap, const ClsTerrainGeneratorValues& trnGenValues) {
  // The map's forest comes first, and the values' own has the last word.
  if (soMap) {
    values.ForestTemplate = soMap->ForestTemplate;
    if (const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>())
      renderer->materials = soMap->TerrainMaterials;
  }
  SetupTerrainValues(trnGenValues);
  if (Is::DebugBuild()) {
    LogError(">>>2026-02-26: Initialize: {}, {}, {}", Owner().IsActiveInHierarchy(), Owner().IsActive(),
             IsEnabled());
  }
}

void VerdexTerrainGenerator::SetupTerrainValues(const ClsTerrainGeneratorValues& trnGenValues) {
  values = trnGenValues;
  Owner().SetPose(values.TransformValues.Position, Euler(values.TransformValues.Rotation));
  Owner().SetLocalScale(values.TransformValues.Scale);
}

void VerdexTerrainGenerator::Initialize() { StartRoutine(FncStart()); }

void VerdexTerrainGenerator::ApplyShaderSettings() const {
  PublishBeachSize(values.TerrainType);
  Trace("ApplyShaderSettings() Shader Settings Applied.");
}

void VerdexTerrainGenerator::OnStart() {
  if (_autoGenerateOnStart) Initialize();
}

Routine VerdexTerrainGenerator::FncStart() {
  CreateForest();
  if (!values.IsBase) CopyMaterials();
  ApplyShaderSettings();
  Trace("Verdex Works Terrain Generator Initialized");
  co_await NextFrame();

  // Whatever goes wrong here, the loading screen must still close.
  Guard(this, "generating", [this] { Verdex_Init(); });
  co_await NextFrame();

  Trace("FncStart() Ended.");
  if (const Ref<SO_SceneLoader> loader = SO_SceneLoader::Instance()) loader->FillProgressBarAndHideUI();
}

void VerdexTerrainGenerator::CreateForest() const {
  if (!values.ForestTemplate) return LogError("{}: forest template not found", Label());
  Instantiate(values.ForestTemplate);
}

void VerdexTerrainGenerator::CopyMaterials() const {
  const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
  for (int i = 0; renderer && i < renderer->materials.Count(); ++i) {
    if (renderer->materials[i]) renderer->OwnMaterial(i);
  }
}

void VerdexTerrainGenerator::Verdex_Init() {
  if (!values.Heatmap) return LogError("{}: no readable height texture", Label());
  // Reading the heights tells whether the picture can be read, without decoding it twice.
  const VerdexTerrainHeight heights(values);
  if (!values.Heatmap->IsReadable()) return LogError("{}: no readable height texture", Label());
  if (!values.IsBase) values.Scale = VerdexTerrainHeight::InitHValues() / (0.15f * values.ScaleHM + 0.85f);
  Verdex_GenNewMesh(heights);
  Verdex_UpdateMeshCollider();
}

void VerdexTerrainGenerator::Verdex_GenNewMesh(const VerdexTerrainHeight& heights) {
  const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
  if (!renderer) return LogError("{}: mesh renderer not found", Label());

  AdaptiveGrid grid(heights, values);
  grid.Refine();
  if (values.Flip) grid.FlipDiagonals();
  BuildTerrainSurface(grid, heights, var_mesh);
  renderer->mesh = var_mesh;
  PlantTrees(var_mesh);

  const Ref<VerdexTangent> tangents = Owner().GetComponent<VerdexTangent>();
  if (values.CreateTangent && tangents) tangents->CreateTangent(var_mesh);
}

void VerdexTerrainGenerator::Verdex_UpdateMeshCollider() {
  const Ref<MeshCollider> collider = Owner().GetComponent<MeshCollider>();
  if (!collider) return LogError("{}: mesh collider not found", Label());
  collider->SetMesh(var_mesh);
  Trace("Verdex_UpdateMeshCollider() Mesh collider updated.");
}

}  // namespace zelmar
