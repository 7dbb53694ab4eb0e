/*
 * Two components that hand their data to the `HeightField` on the same object when they start.
 * That object must have one, since both use it without a test.
 */
#include "world/legacy/HeightField.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void TerrainDetail::Describe(TypeInfo<TerrainDetail>& type) {
  type.Field("heightmapMaximumLOD", &TerrainDetail::heightmapMaximumLOD)
      .Field("heightmapPixelError", &TerrainDetail::heightmapPixelError)
      .Field("basemapDistance", &TerrainDetail::basemapDistance)
      .Field("castShadows", &TerrainDetail::castShadows)
      .Field("draw", &TerrainDetail::draw)
      .Field("treeDistance", &TerrainDetail::treeDistance)
      .Field("detailObjectDistance", &TerrainDetail::detailObjectDistance)
      .Field("detailObjectDensity", &TerrainDetail::detailObjectDensity)
      .Field("treeBillboardDistance", &TerrainDetail::treeBillboardDistance)
      .Field("treeCrossFadeLength", &TerrainDetail::treeCrossFadeLength)
      .Field("treeMaximumFullLODCount", &TerrainDetail::treeMaximumFullLODCount);
}

void TerrainDetail::OnStart() {
  HeightFieldSettings& terrain = *Owner().GetComponent<HeightField>();
  // Assigns through the settings base, so the links to other tiles stay as they are and `draw` is
  // not carried over.
  terrain = *this;
  // Must follow the copy, which would bring the distances back. This component's own values
  // remain.
  if (!draw) terrain.treeDistance = terrain.detailObjectDistance = 0;
}

void TerrainNeighbors::Describe(TypeInfo<TerrainNeighbors>& type) {
  type.Field("left", &TerrainNeighbors::left)
      .Field("top", &TerrainNeighbors::top)
      .Field("right", &TerrainNeighbors::right)
      .Field("bottom", &TerrainNeighbors::bottom);
}

void TerrainNeighbors::OnStart() {
  HeightField& terrain = *Owner().GetComponent<HeightField>();
  // Replaces all four links, even with empty ones. The tiles named here are not linked back: each
  // needs its own component.
  terrain.left = left;
  terrain.top = top;
  terrain.right = right;
  terrain.bottom = bottom;
}

}  // namespace zelmar
