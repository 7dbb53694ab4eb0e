#pragma once

#include <array>
#include <vector>

#include "engine/render/resources/Mesh.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "world/terrain/SO_Map.h"

namespace zelmar {

class VerdexTerrainHeight;

/// Turns a height texture into the mesh of its object's renderer and collider, has the forest planted, and
/// then closes the loading screen. The object belongs at the origin, unturned and unscaled.
class VerdexTerrainGenerator : public Component {
 public:
  static void Describe(TypeInfo<VerdexTerrainGenerator>& type);

  /// Takes the map's materials, if there is a map, and then the values.
  void SetupTerrain(Ref<SO_Map> soMap, const ClsTerrainGeneratorValues& trnGenValues);
  /// Places the object and copies every other value into the generator's own fields.
  void SetupTerrainValues(const ClsTerrainGeneratorValues& trnGenValues);
  /// Generates over three frames. Each call grows another forest.
  void Initialize();
  void ApplyShaderSettings() const;
  /// Does nothing: the terrain plants its trees while it paints the forest mask.
  void Verdex_PlantTrees() {}

  int TrianglesCount() const { return m_Mesh.TriangleCount(); }
  Ref<SceneObject> ForestTemplate() const { return _forestTemplate; }
  void SetForestTemplate(Ref<SceneObject> forest) { _forestTemplate = forest; }

  /// Unused colours of towns, kept for the shaders' designers.
  static const std::array<Color, 5> townHue;

  bool _autoGenerateOnStart = false;
  Ref<SceneObject> _forestTemplate;
  eVerdexTerrainType _terrainType = eVerdexTerrainType::land;
  /// The edge of the square, before and after its multiplier.
  float _terrainSize = 16000;
  float _finalTerrainSize = 16000;
  float _terrainSizeMultiplier = 1;
  float _terrainHeightMultiplier = 1;
  /// The size of the working buffers; too small a figure is raised.
  int _totalVertices = 64000;

  /// A base map keeps the relief of `var_scale`; any other gets a new one on every run.
  bool var_isBase = false;
  /// Copied in; generation leaves the figures of its mesh here.
  int var_trianglesCount = 0;
  int var_vIndex = 0;
  int var_tIndex = 0;
  /// Copied in; generation sets it to the rock's slope of 0.82 before it paints.
  float var_rockOnSlope = 0.96f;
  /// The share of the height texture that lies across the terrain, and the shift of that window.
  float var_scaleHM = 1;
  Vec2 var_offsetHM;
  bool var_createTangent = false;
  Ref<Texture> var_hmap;
  /// The heights that a full red, green and blue stand for.
  Vec3 var_scale;
  /// Vertices along each side before refinement.
  int var_initialGrid = 5;
  /// Turns diagonals to follow the contours.
  bool var_flip = false;
  /// The shortest edge near the centre of the world.
  float var_minDistance = 100;
  /// An edge is split when its middle is off the ground by more than this share of its length.
  float var_errorPercent = 3;
  /// Where the window onto the height texture begins, so that a zoom keeps it centred.
  float var_offHM = 0;
  /// How far off the ground the last vertex set on it was.
  float var_error = 0;

  // The final mesh as generation fills it. Each list is handed to the mesh when the mesh takes it and is
  // empty from then on, so the terrain is held once; the shore's and the ground's triangles are let go once
  // the trees are planted.
  std::vector<Vec3> var_vertices;
  std::vector<Vec2> var_uv;
  std::vector<Color> var_colors;
  std::vector<int> var_triangles;
  std::vector<int> var_trianglesS;
  std::vector<int> var_trianglesG;
  /// The mesh that the renderer and the collider show, once generated.
  Ref<Mesh> var_mesh;

 private:
  void OnStart() override;
  Routine FncStart();
  /// The fields as the pieces of the generation read them.
  ClsTerrainGeneratorValues GenerationValues() const;
  void CreateForest() const;
  void CopyMaterials() const;
  void Verdex_Init();
  void Verdex_GenNewMesh(const VerdexTerrainHeight& heights, const ClsTerrainGeneratorValues& values);
  void Verdex_UpdateMeshCollider();

  Mesh m_Mesh{"Terrain"};
};

}  // namespace zelmar
