/*
 * Builds a ground mesh centred on its object, with heights from the red of a heightmap and colours
 * from height and slope. Creation finds the renderer and collider; the start runs a routine that
 * builds the mesh a frame later and then gives it to the collider. With no heightmap at the start,
 * the routine does not run.
 */
#include "world/legacy/ModernTerrainGenerator.h"

#include "engine/physics/colliders/MeshCollider.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/legacy/GridMesh.h"

namespace zelmar {
namespace {

/// A share of the height scale.
constexpr float kSnowLine = 0.8f;
// Mixed in after the rock, so steep ground above the line shows both.
constexpr float kSnowCover = 0.5f;

}  // namespace

void ModernTerrainGenerator::Describe(TypeInfo<ModernTerrainGenerator>& type) {
  using Self = ModernTerrainGenerator;
  type.Field("heightmap", &Self::heightmap)
      .Field("resolution", &Self::resolution)
      .Field("heightScale", &Self::heightScale)
      .Field("heightmapOffset", &Self::heightmapOffset)
      .Field("size", &Self::size)
      .Field("colorByHeight", &Self::colorByHeight)
      .Field("slopeThreshold", &Self::slopeThreshold)
      .Field("rockColor", &Self::rockColor)
      .Field("snowColor", &Self::snowColor)
      .Field("generateOnStart", &Self::generateOnStart)
      .Field("meshFilter", &Self::meshFilter)
      .Field("meshCollider", &Self::meshCollider)
      .Field("_isInitialized", &Self::_isInitialized)
      .Operation("Initialize", &Self::Initialize)
      .Operation("SampleHeight", &Self::SampleHeight);
}

void ModernTerrainGenerator::Initialize() {
  // Creation and the routine both call this; whichever is later changes nothing.
  if (std::exchange(_isInitialized, true)) return;
  meshFilter = Owner().GetComponent<MeshRenderer>();
  meshCollider = Owner().GetComponent<MeshCollider>();
  if (meshFilter) meshFilter->mesh = m_Mesh;
}

Routine ModernTerrainGenerator::GenerateTerrainRoutine() {
  co_await NextFrame();
  Initialize();
  BuildMesh();
  if (meshCollider) meshCollider->SetMesh(m_Mesh);
  co_await NextFrame();
}

float ModernTerrainGenerator::SampleHeight(float u, float v) const {
  if (!heightmap) return 0;
  return heightmap->GetPixels().Sample(u + heightmapOffset.x, v + heightmapOffset.y).r * heightScale;
}

void ModernTerrainGenerator::OnCreate() { Initialize(); }

void ModernTerrainGenerator::OnStart() {
  if (generateOnStart && heightmap) StartRoutine(GenerateTerrainRoutine());
}

void ModernTerrainGenerator::BuildMesh() {
  // `resolution` counts cells, and a side has one vertex more. At least one cell is kept, because
  // the grid divides by `side - 1`.
  const int side = std::max(resolution, 1) + 1;
  LayGridVertices(m_Mesh, side, [this](Vec2 uv) {
    // Texture coordinates 0 to 1 become -size / 2 to size / 2, while the height is sampled at the
    // unshifted ones.
    return Vec3((uv.x - 0.5f) * size.x, SampleHeight(uv.x, uv.y), (uv.y - 0.5f) * size.y);
  });
  ForEachCell(side, [&](Mesh::Index a) {
    // Both triangles share the edge from `a + side` to `a + 1` and turn the same way: with 3 a
    // side, 0, 3, 1 and 1, 3, 4.
    m_Mesh.AddTriangle(a, a + side, a + 1);
    m_Mesh.AddTriangle(a + 1, a + side, a + side + 1);
  });
  m_Mesh.RecalculateNormals();
  // Needs the finished normals, since the slope decides where rock shows.
  for (int i = 0; i < m_Mesh.VertexCount(); ++i)
    m_Mesh.colors.push_back(ColorOf(m_Mesh.positions[i].y, m_Mesh.normals[i]));
  m_Mesh.Commit();
}

Color ModernTerrainGenerator::ColorOf(float height, Vec3 normal) const {
  // A flat scale of zero would divide by zero, so it takes the curve's start.
  Color color = colorByHeight.Evaluate(heightScale == 0 ? 0 : height / heightScale);
  const float slope = Clamp01(1 - normal.y);
  // The slope is also the share of rock: ground at 45 degrees has about 0.29, so rock sets in at
  // the threshold's strength and not from nothing.
  if (slope > slopeThreshold) color = Lerp(color, rockColor, slope);
  return height > kSnowLine * heightScale ? Lerp(color, snowColor, kSnowCover) : color;
}

}  // namespace zelmar
