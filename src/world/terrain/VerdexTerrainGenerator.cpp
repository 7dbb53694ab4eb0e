/*
 * Builds a terrain in a routine spread over frames. Setup copies a set of values into the fields,
 * and the routine packs them up again for the height reader and the grid, whose triangles become
 * the one mesh that the renderer, the trees and the collider work from. Setup has to come before
 * Initialize, because the routine reads the fields as it runs. A missing part is logged and ends
 * its own step, and the loading screen is still told to close.
 */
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

// Silent outside debug builds; the errors about missing parts are not held back this way.
void Trace(std::string_view line) {
  if (Is::DebugBuild()) LogInfo("Velor: {}", line);
}

}  // namespace

const std::array<Color, 5> VerdexTerrainGenerator::townHue = {
    Color{1, 1, 1, 0}, Color{1, 1, 1, 0}, Color{1, 1, 1, 0}, Color{0.95f, 0.98f, 1.0f, 0.651f},
    Color{1.0f, 0.8627f, 0.6863f, 0.9f}};

void VerdexTerrainGenerator::Describe(TypeInfo<VerdexTerrainGenerator>& type) {
  using Self = VerdexTerrainGenerator;
  type.Field("_autoGenerateOnStart", &Self::_autoGenerateOnStart)
      .Property("ForestTemplate", &Self::ForestTemplate, &Self::SetForestTemplate)
      .Field("_forestTemplate", &Self::_forestTemplate)
      .Field("_terrainType", &Self::_terrainType)
      .Field("_terrainSize", &Self::_terrainSize)
      .Field("_finalTerrainSize", &Self::_finalTerrainSize)
      .Field("_terrainSizeMultiplier", &Self::_terrainSizeMultiplier)
      .Field("_terrainHeightMultiplier", &Self::_terrainHeightMultiplier)
      .Field("_totalVertices", &Self::_totalVertices)
      .Field("var_isBase", &Self::var_isBase)
      .Field("var_trianglesCount", &Self::var_trianglesCount)
      .Field("var_rockOnSlope", &Self::var_rockOnSlope)
      .Field("var_scaleHM", &Self::var_scaleHM)
      .Field("var_offsetHM", &Self::var_offsetHM)
      .Field("var_createTangent", &Self::var_createTangent)
      .Field("var_hmap", &Self::var_hmap)
      .Field("var_scale", &Self::var_scale)
      .Field("var_vIndex", &Self::var_vIndex)
      .Field("var_tIndex", &Self::var_tIndex)
      .Field("var_initialGrid", &Self::var_initialGrid)
      .Field("var_flip", &Self::var_flip)
      .Field("var_minDistance", &Self::var_minDistance)
      .Field("var_errorPercent", &Self::var_errorPercent)
      .Field("var_offHM", &Self::var_offHM)
      .Field("var_error", &Self::var_error)
      .Field("var_vertices", &Self::var_vertices)
      .Field("var_uv", &Self::var_uv)
      .Field("var_colors", &Self::var_colors)
      .Field("var_triangles", &Self::var_triangles)
      .Field("var_trianglesS", &Self::var_trianglesS)
      .Field("var_trianglesG", &Self::var_trianglesG)
      .Field("var_mesh", &Self::var_mesh)
      .ReadOnly("TrianglesCount", &Self::TrianglesCount)
      .Operation("SetupTerrain", &Self::SetupTerrain)
      .Operation("SetupTerrainValues", &Self::SetupTerrainValues)
      .Operation("Initialize", &Self::Initialize)
      .Operation("ApplyShaderSettings", &Self::ApplyShaderSettings)
      .Operation("Verdex_PlantTrees", &Self::Verdex_PlantTrees);
}

void VerdexTerrainGenerator::SetupTerrain(Ref<SO_Map> soMap, const ClsTerrainGeneratorValues& trnGenValues) {
  // The map's forest comes first, and the values' own has the last word.
  if (soMap) {
    _forestTemplate = soMap->ForestTemplate;
    // Has to happen before generation, since CopyMaterials works on whatever materials the
    // renderer holds by then. Without a map the renderer keeps the ones it has.
    if (const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>())
      renderer->materials = soMap->TerrainMaterials;
  }
  SetupTerrainValues(trnGenValues);
  if (Is::DebugBuild()) {
    LogError(">>>2026-02-26: Initialize: {}, {}, {}", Owner().IsActiveInHierarchy(), Owner().IsActive(),
             IsEnabled());
  }
}

// Leaves var_minDistance and _finalTerrainSize alone: the first keeps its own figure, and FncStart
// works out the second.
void VerdexTerrainGenerator::SetupTerrainValues(const ClsTerrainGeneratorValues& trnGenValues) {
  const ClsTerrainGeneratorValues::ClsTransformValues& place = trnGenValues.TransformValues;
  Owner().SetPose(place.Position, Euler(place.Rotation));
  Owner().SetLocalScale(place.Scale);
  _forestTemplate = trnGenValues.ForestTemplate;
  _terrainType = trnGenValues.TerrainType;
  _terrainSize = trnGenValues.TerrainSize;
  _terrainSizeMultiplier = trnGenValues.TerrainSizeMultiplier;
  _terrainHeightMultiplier = trnGenValues.TerrainHeightMultiplier;
  _totalVertices = trnGenValues.TotalVertices;
  var_isBase = trnGenValues.IsBase;
  var_trianglesCount = trnGenValues.TrianglesCount;
  var_rockOnSlope = trnGenValues.RockOnSlope;
  var_scaleHM = trnGenValues.ScaleHM;
  var_offsetHM = trnGenValues.OffsetHM;
  var_createTangent = trnGenValues.CreateTangent;
  var_hmap = trnGenValues.Heatmap;
  var_scale = trnGenValues.Scale;
  var_vIndex = trnGenValues.VIndex;
  var_tIndex = trnGenValues.TIndex;
  var_initialGrid = trnGenValues.InitialGrid;
  var_flip = trnGenValues.Flip;
  var_errorPercent = trnGenValues.ErrorPercent;
}

// The transform, the rock slope and the vertex, index and triangle figures are left at their
// defaults here. The caller gets a set of its own, so Verdex_Init can change the scale in it.
ClsTerrainGeneratorValues VerdexTerrainGenerator::GenerationValues() const {
  ClsTerrainGeneratorValues values;
  values.ForestTemplate = _forestTemplate;
  values.TerrainType = _terrainType;
  values.TerrainSize = _terrainSize;
  values.TerrainSizeMultiplier = _terrainSizeMultiplier;
  values.TerrainHeightMultiplier = _terrainHeightMultiplier;
  values.TotalVertices = _totalVertices;
  values.IsBase = var_isBase;
  values.ScaleHM = var_scaleHM;
  values.OffsetHM = var_offsetHM;
  values.CreateTangent = var_createTangent;
  values.Heatmap = var_hmap;
  values.Scale = var_scale;
  values.InitialGrid = var_initialGrid;
  values.Flip = var_flip;
  values.ErrorPercent = var_errorPercent;
  return values;
}

// Returns before the new mesh exists, as the routine waits a frame before it builds one.
void VerdexTerrainGenerator::Initialize() { StartRoutine(FncStart()); }

// The figure is global to the shaders, so the last terrain to publish it decides it.
void VerdexTerrainGenerator::ApplyShaderSettings() const {
  PublishBeachSize(_terrainType);
  Trace("ApplyShaderSettings() Shader Settings Applied.");
}

void VerdexTerrainGenerator::OnStart() {
  if (_autoGenerateOnStart) Initialize();
}

Routine VerdexTerrainGenerator::FncStart() {
  // A size of 16000 with a multiplier of 0.5 gives 8000. The height reader works out the same
  // product for itself in Size().
  _finalTerrainSize = _terrainSize * _terrainSizeMultiplier;
  CreateForest();
  // A base terrain goes on drawing with the shared materials.
  if (!var_isBase) CopyMaterials();
  ApplyShaderSettings();
  Trace("Verdex Works Terrain Generator Initialized");
  co_await NextFrame();

  // Whatever goes wrong here, the loading screen must still close.
  Guard(this, "generating", [this] { Verdex_Init(); });
  co_await NextFrame();

  Trace("FncStart() Ended.");
  // A scene that runs without a loader has no screen to close.
  if (const Ref<SO_SceneLoader> loader = SO_SceneLoader::Instance()) loader->FillProgressBarAndHideUI();
}

// A missing template ends only this step; the routine goes on to build the mesh.
void VerdexTerrainGenerator::CreateForest() const {
  if (!_forestTemplate) return LogError("{}: forest template not found", Label());
  Instantiate(_forestTemplate);
}

// Gives the renderer its own copy of the material in each filled slot, so that later changes to
// this terrain's look stay off the shared ones. Empty slots are skipped, and without a renderer
// the loop ends at once.
void VerdexTerrainGenerator::CopyMaterials() const {
  const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
  for (int i = 0; renderer && i < renderer->materials.Count(); ++i) {
    if (renderer->materials[i]) renderer->OwnMaterial(i);
  }
}

void VerdexTerrainGenerator::Verdex_Init() {
  // The height reader takes its pixels through this reference as soon as it is constructed, so
  // null has to be stopped first.
  if (!var_hmap) return LogError("{}: no readable height texture", Label());
  // The height reader keeps a reference to this local, not a copy. That is why the scale written
  // further down, after the reader is made, still reaches its lookups, and why the local has to be
  // declared before it.
  ClsTerrainGeneratorValues values = GenerationValues();
  var_offHM = VerdexTerrainHeight::OffHM(var_scaleHM);
  // Reading the heights tells whether the picture can be read, without decoding it twice.
  const VerdexTerrainHeight heights(values, var_offHM);
  if (!var_hmap->IsReadable()) return LogError("{}: no readable height texture", Label());
  // A smaller window onto the texture gets higher relief. At a zoom of 1 the divisor is 1; at 0.5
  // it is 0.925, so a random scale of 300 becomes about 324. The field is written along with the
  // local, so it shows the scale that was used.
  if (!var_isBase)
    values.Scale = var_scale = VerdexTerrainHeight::InitHValues() / (0.15f * var_scaleHM + 0.85f);
  Verdex_GenNewMesh(heights, values);
  // Comes last because the collider takes the mesh that the step before has filled.
  Verdex_UpdateMeshCollider();
}

void VerdexTerrainGenerator::Verdex_GenNewMesh(const VerdexTerrainHeight& heights,
                                               const ClsTerrainGeneratorValues& values) {
  // Looked up first, so that no refinement is done for a terrain that could not be shown.
  const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
  if (!renderer) return LogError("{}: mesh renderer not found", Label());

  AdaptiveGrid grid(heights, values);
  grid.Refine();
  // Flipping comes after refinement, so it works on the triangles that are to be kept.
  if (values.Flip) grid.FlipDiagonals();
  var_rockOnSlope = kRockOnSlope;
  const TerrainLists lists{var_vertices,   var_uv,         var_colors, var_triangles,
                           var_trianglesS, var_trianglesG, var_error};
  BuildTerrainSurface(grid, heights, lists, m_Mesh);
  // The mesh itself is a member of the generator; the field and the renderer are given references
  // to it.
  var_mesh = m_Mesh;
  renderer->mesh = var_mesh;
  // Needs the built mesh and the lists behind it, whose shore and ground triangles are held until
  // this call.
  PlantTrees(m_Mesh, lists);
  // The figures are read from the mesh because the lists are empty once it has taken them. Three
  // indices make a triangle, so 2000 triangles leave 6000 in var_tIndex.
  var_vIndex = m_Mesh.VertexCount();
  var_tIndex = 3 * m_Mesh.TriangleCount();
  var_trianglesCount = m_Mesh.TriangleCount();

  // Tangents are optional: without the flag or the component they are skipped, and nothing is
  // logged.
  const Ref<VerdexTangent> tangents = Owner().GetComponent<VerdexTangent>();
  if (var_createTangent && tangents) tangents->CreateTangent(m_Mesh);
}

void VerdexTerrainGenerator::Verdex_UpdateMeshCollider() {
  const Ref<MeshCollider> collider = Owner().GetComponent<MeshCollider>();
  // The renderer already has the mesh by now, so a terrain without a collider is still drawn.
  if (!collider) return LogError("{}: mesh collider not found", Label());
  collider->SetMesh(m_Mesh);
  Trace("Verdex_UpdateMeshCollider() Mesh collider updated.");
}

}  // namespace zelmar
