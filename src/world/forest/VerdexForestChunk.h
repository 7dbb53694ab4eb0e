#pragma once

#include <array>
#include <vector>

#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/Layers.h"

namespace zelmar {

/// One square of the forest. It keeps all its trees as one mesh, in four copies, each sorted from far to near
/// for one heading of the camera.
class VerdexForestChunk : public MeshRenderer {
 public:
  static void Describe(TypeInfo<VerdexForestChunk>& type);
  /// Which mesh suits a camera's yaw: 0 looks along +z, 1 along +x, 2 along -z and 3 along -x.
  static int DirectionOf(float yaw);

  void Init(int sn, Ref<Material> material);
  /// Refuses a place too near another.
  void AddTreePos(Vec3 pos);
  void AddTreeTown(Vec3 pos);
  /// Builds the meshes from the places that lie on gentle ground, and returns how many those are.
  int Generate();

  int PlaceCount() const { return static_cast<int>(posArr.size()); }
  /// Does nothing.
  void PrintLayers() const {}

  /// Pictures in each of the atlas's two rows, as the generator gives them.
  int spriteNum = 3;
  /// The sorted mesh shown, by `DirectionOf` the camera's heading.
  int sortDirection = 0;
  /// The places offered for trees, in the world.
  std::vector<Vec3> posArr;
  /// The middle of the places, once the trees are built.
  Vec3 center;
  /// Places kept at most, a hundred of them only for towns.
  int maxTrees = 1600;
  /// The range of a tree's size, in units of its height.
  float scaleMin = 16;
  float scaleMax = 19;
  /// Kept for designers; the chunk does not read it.
  Vec3 lastSortPos;
  /// What a tree must stand on: layer 12 until creation makes it the terrain's layer.
  LayerMask _groundLayer = LayerMask::Only(12);

 private:
  struct Tree {
    /// From the chunk's position.
    Vec3 position;
    float size = 0;
    int spriteCode = 0;
  };

  void OnCreate() override;
  void OnFrame() override;
  void Store(Vec3 pos);
  void CreateTree(Vec3 pos, std::vector<Tree>& trees) const;
  void GenerateOneMesh(const std::vector<Tree>& trees, Mesh& target) const;
  void AddCorners(const Tree& tree, Mesh& target) const;

  std::array<Mesh, 4> meshes;
};

}  // namespace zelmar
