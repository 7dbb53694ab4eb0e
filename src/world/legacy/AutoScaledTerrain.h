#pragma once

#include "engine/render/resources/Mesh.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zelmar {

class MeshRenderer;

/// An even grid of noise hills, built ten seconds after the start. It reseeds the game's generator, which
/// fixes every later draw of the run: keep it out of the game's scenes.
class AutoScaledTerrain : public Component {
 public:
  static void Describe(TypeInfo<AutoScaledTerrain>& type);

  void GenerateTerrain();

  float terrainSize = 16000;
  float heightScale = 100;
  /// Vertices along a side of 16000 units.
  int baseGridResolution = 161;
  float resolutionMultiplier = 1;
  float noiseScale = 0.005f;
  int noiseSeed = 1234;
  /// What shows the grid: the object's renderer, taken when the grid is built unless one is set.
  Ref<MeshRenderer> meshFilter;

 private:
  void OnStart() override;
  Routine GenerateLater();
  int VerticesPerSide() const;

  Mesh m_Mesh{"Generated Terrain Mesh"};
};

}  // namespace zelmar
