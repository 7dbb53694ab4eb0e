/*
 * Builds a square of noise hills from the object's corner outwards and hands it to a renderer. The
 * start waits, takes the object's renderer and builds; `GenerateTerrain` can also be called
 * directly, and each call lays the whole mesh anew with a density that follows the terrain's size.
 */
#include "world/legacy/AutoScaledTerrain.h"

#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/legacy/GridMesh.h"

namespace zelmar {
namespace {

constexpr float kDelaySeconds = 10;
constexpr float kBaseSize = 16000;
constexpr int kFewestPerSide = 16;
constexpr int kMostPerSide = 2049;

}  // namespace

void AutoScaledTerrain::Describe(TypeInfo<AutoScaledTerrain>& type) {
  type.Field("terrainSize", &AutoScaledTerrain::terrainSize)
      .Field("heightScale", &AutoScaledTerrain::heightScale)
      .Field("baseGridResolution", &AutoScaledTerrain::baseGridResolution)
      .Field("resolutionMultiplier", &AutoScaledTerrain::resolutionMultiplier)
      .Field("noiseScale", &AutoScaledTerrain::noiseScale)
      .Field("noiseSeed", &AutoScaledTerrain::noiseSeed)
      .Field("meshFilter", &AutoScaledTerrain::meshFilter)
      .Operation("GenerateTerrain", &AutoScaledTerrain::GenerateTerrain);
}

void AutoScaledTerrain::GenerateTerrain() {
  // A direct call may come before the delayed start has looked for the renderer. With none at all,
  // the mesh is built but not shown.
  if (!meshFilter) meshFilter = Owner().GetComponent<MeshRenderer>();
  const int side = VerticesPerSide();
  Random().Seed(noiseSeed);
  LayGridVertices(m_Mesh, side, [this](Vec2 uv) {
    const Vec2 at = uv * terrainSize;
    return Vec3(at.x, PerlinNoise(at.x * noiseScale, at.y * noiseScale) * heightScale, at.y);
  });
  // The corners go round the cell, 0, 161, 162, 1 for the first of 161 a side, so all cells face
  // the same way.
  ForEachCell(side, [&](Mesh::Index a) { m_Mesh.AddQuad(a, a + side, a + side + 1, a + 1); });
  m_Mesh.RecalculateNormals();
  m_Mesh.Commit();
  if (meshFilter) meshFilter->mesh = m_Mesh;
}

void AutoScaledTerrain::OnStart() { StartRoutine(GenerateLater()); }

Routine AutoScaledTerrain::GenerateLater() {
  co_await Seconds(kDelaySeconds);
  meshFilter = Owner().GetComponent<MeshRenderer>();
  GenerateTerrain();
}

int AutoScaledTerrain::VerticesPerSide() const {
  // Keeps the spacing near 100 units as the terrain grows: 16000 units take 161 vertices and 32000
  // take 322.
  const float wanted = resolutionMultiplier * baseGridResolution * (terrainSize / kBaseSize);
  // Bad data can make this infinite or not a number, which must not reach the rounding.
  return std::isfinite(wanted) ? Clamp(RoundToInt(wanted), kFewestPerSide, kMostPerSide) : kFewestPerSide;
}

}  // namespace zelmar
