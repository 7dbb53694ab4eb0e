#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/math/Vector.h"
#include "world/terrain/TerrainType.h"

namespace zelmar {

class Material;
class Mesh;
class SceneObject;
class Texture;

/// What the terrain generator is given.
struct ClsTerrainGeneratorValues {
  struct ClsTransformValues {
    static void Describe(TypeInfo<ClsTransformValues>& type);

    Vec3 Position;
    Vec3 Rotation;
    Vec3 Scale{1};
  };

  static void Describe(TypeInfo<ClsTerrainGeneratorValues>& type);

  ClsTransformValues TransformValues;
  Ref<SceneObject> ForestTemplate;
  eVerdexTerrainType TerrainType = eVerdexTerrainType::land;
  /// The edge of the square.
  float TerrainSize = 16000;
  float TerrainSizeMultiplier = 1;
  float TerrainHeightMultiplier = 1;
  /// The size of the working buffers; too small a figure is raised.
  int TotalVertices = 64000;
  /// A base map has the relief of `Scale`; any other gets a new one on every load.
  bool IsBase = false;
  /// Handed on to the generator, whose mesh then has the last word.
  int TrianglesCount = 0;
  /// Handed on; generation always tests slopes against 0.82.
  float RockOnSlope = 0.96f;
  /// The share of the height texture that lies across the terrain, and the shift of that window.
  float ScaleHM = 1;
  Vec2 OffsetHM;
  bool CreateTangent = false;
  /// Red is the base level (sea up to 18/255, flat land at 51/255), green and blue add hills, alpha is
  /// forest.
  Ref<Texture> Heatmap;
  /// The heights that a full red, green and blue stand for.
  Vec3 Scale;
  /// Generation builds a mesh of its own and counts its vertices and indices anew.
  Ref<zelmar::Mesh> Mesh;
  int VIndex = 0;
  int TIndex = 0;
  /// Vertices along each side before refinement.
  int InitialGrid = 5;
  /// Turns diagonals to follow the contours.
  bool Flip = false;
  /// An edge is split when its middle is off the ground by more than this share of its length.
  float ErrorPercent = 3;

  /// Nothing reads it.
  static inline int MaxH = 0;
};

/// One region to fly over: its relief, its looks and its trees.
class SO_Map : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Map>& type);

  /// Kept for designers; the game builds every terrain from the generator's values.
  Ref<SceneObject> Terrain;
  Ref<Texture> DefaultHeatmap;
  /// Ground, shore and water bed.
  List<Ref<Material>> TerrainMaterials;
  Ref<SceneObject> ForestTemplate;
  Ref<Material> WaterMaterial;
  ClsTerrainGeneratorValues TerrainGeneratorValues;
};

}  // namespace zelmar
