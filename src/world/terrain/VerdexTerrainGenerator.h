#pragma once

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
  void SetupTerrainValues(const ClsTerrainGeneratorValues& trnGenValues);
  /// Generates over three frames. Each call grows another forest.
  void Initialize();
  void ApplyShaderSettings() const;

  int TrianglesCount() const { return var_mesh.TriangleCount(); }

  bool _autoGenerateOnStart = false;
  /// Their `TransformValues` act only through `SetupTerrainValues`.
  ClsTerrainGeneratorValues values;

 private:
  void OnStart() override;
  Routine FncStart();
  void CreateForest() const;
  void CopyMaterials() const;
  void Verdex_Init();
  void Verdex_GenNewMesh(const VerdexTerrainHeight& heights);
  void Verdex_UpdateMeshCollider();

  Mesh var_mesh{"Terrain"};
};

}  // namespace zelmar
