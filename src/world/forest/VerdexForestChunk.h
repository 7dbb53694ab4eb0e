#pragma once

#include <array>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/Layers.h"

namespace zelmar {

class Camera;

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

  /// Each direction's sorted mesh, and then shows direction 0.
  void GenerateMesh();
  /// Orders `palmSortedIdx` from the farthest tree to the nearest for `sortDirection`.
  void Sort();
  /// Fills the mesh of `sortDirection` with the trees in sorted order.
  void GenerateOneMesh();
  /// Shows the mesh of `sortDirection`.
  void UpdateMesh();
  /// Keeps the tree when the place lies on gentle ground.
  void CreateTree(Vec3 pos);

  int PlaceCount() const { return static_cast<int>(posArr.size()); }
  Color ColRight() const { return colRight; }
  Color ColLeft() const { return colLeft; }
  int NewSortDirection() const { return newSortDirection; }
  /// Does nothing.
  void PrintLayers() const {}

  /// The corners of a tree's quad on its left and right: the shader moves them apart by their alpha, and
  /// building a mesh writes each tree's width into their red.
  static inline RunWide<Color> colRight{Color{1, 1, 1, 1}};
  static inline RunWide<Color> colLeft{Color{1, 1, 1, 0}};
  /// The heading shared by every chunk this frame; -1 until the first chunk has worked it out.
  static inline RunWide<int> newSortDirection{-1};

  // The trees kept by the last build, from the chunk's position, with their size and sprite code. They
  // live only while the meshes are built: the meshes hold them afterwards.
  std::vector<Vec3> palmPos;
  /// Allocated for each tree, and read by nothing.
  std::vector<bool> palmShow;
  std::vector<Vec2> palmSI;
  int treesCount = 0;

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
  /// Trees kept so far by the build under way.
  int generatedTreeIndex = 0;
  // What the build keeps while it drops the places onto the ground, room for every place; emptied with
  // the build.
  std::vector<Vec3> tmpPos;
  std::vector<Vec2> tmpSI;
  /// The trees in drawing order for the last sorted direction.
  std::vector<int> palmSortedIdx;
  /// What a tree must stand on: layer 12 until creation makes it the terrain's layer.
  LayerMask _groundLayer = LayerMask::Only(12);
  /// The camera that the sorting follows, and its object.
  Ref<Camera> _mainCamera;
  Ref<SceneObject> _mainCameraT;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void Store(Vec3 pos);
  void AddCorners(Vec3 position, Vec2 sizeAndSprite, Mesh& target) const;

  std::array<Mesh, 4> meshes;
};

}  // namespace zelmar
