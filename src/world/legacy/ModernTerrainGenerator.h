#pragma once

#include "engine/math/Curve.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Texture.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zelmar {

class MeshCollider;
class MeshRenderer;

/// An even grid raised by the red of a picture, and coloured by height, slope and snow line.
class ModernTerrainGenerator : public Component {
 public:
  static void Describe(TypeInfo<ModernTerrainGenerator>& type);

  /// Once: takes the object's renderer and collider and gives the renderer the grid's mesh.
  void Initialize();
  Routine GenerateTerrainRoutine();
  float SampleHeight(float u, float v) const;

  Ref<Texture> heightmap;
  /// Cells along a side.
  int resolution = 128;
  float heightScale = 100;
  Vec2 heightmapOffset;
  Vec2 size{1000};
  Gradient colorByHeight;
  float slopeThreshold = 0.6f;
  Color rockColor{0.5f, 0.5f, 0.5f, 1};
  Color snowColor;
  bool generateOnStart = true;
  Ref<MeshRenderer> meshFilter;
  Ref<MeshCollider> meshCollider;
  bool _isInitialized = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void BuildMesh();
  Color ColorOf(float height, Vec3 normal) const;

  Mesh m_Mesh{"Generated Terrain"};
};

}  // namespace zelmar
