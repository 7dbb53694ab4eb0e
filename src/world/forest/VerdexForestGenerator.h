#pragma once

#include "engine/core/List.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace zelmar {

class VerdexForestChunk;

/// Gathers the places that the terrain offers for trees into a grid of chunks around the centre of the world,
/// and has them built a few frames later. The trees take the material of this object's renderer.
class VerdexForestGenerator : public Component {
 public:
  static void Describe(TypeInfo<VerdexForestGenerator>& type);

  // These offer places to the newest forest, if there is one.
  static void AddTreesAroundPos(Vec3 pos, bool dense);
  static void AddTreesOnLine(Vec3 pos1, Vec3 pos2);
  static void AddTree(Vec3 pos);
  /// However near other trees stand.
  static void AddTreeTown(Vec3 pos);

  /// Whatever is beyond the grid belongs to its border.
  static int FindChunk(Vec3 pos);

  void AddTreePos(Vec3 pos);
  void Generate();
  int TreesCount() const { return m_TreesCount; }
  LayerMask GroundLayer() const { return _groundLayer; }

  static inline Ref<VerdexForestGenerator> instance;

  bool denseForest = true;
  /// Pictures in each of the atlas's two rows.
  int spriteNum = 3;
  /// Planting does not count here: only data can set it, high enough to refuse all groves and rows.
  int posNum = 0;
  bool generateOnStart = true;
  /// Groves and rows stop once `posNum` comes within a thousand of it. Creation raises it.
  int maxTrees = 8000;
  /// The squares of the forest, by `FindChunk`.
  List<Ref<VerdexForestChunk>> chunk;
  /// Creation makes it the terrain's layer.
  LayerMask _groundLayer;
  // Kept for designers; the forest reads none of them.
  Vec3 lastCamPos;
  List<int> chunkSortedIdx;
  Vec3 lastSortPos;

 private:
  static bool Accepts(Vec3 pos);

  void OnCreate() override;
  void OnStart() override;
  Routine WaitForTerrain();

  int m_TreesCount = 0;
};

}  // namespace zelmar
