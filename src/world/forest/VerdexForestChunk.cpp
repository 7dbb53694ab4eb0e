#include "world/forest/VerdexForestChunk.h"

#include "engine/math/Random.h"
#include "engine/physics/Casts.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"
#include "world/forest/VerdexLightmap.h"
#include "world/forest/VerdexTreeCollision.h"

namespace zelmar {
namespace {

constexpr int kKeptForTowns = 100;
constexpr float kLeastSpacing = 17;
constexpr float kProbeHeight = 1010;
constexpr float kProbeLength = 1000;
/// The least rise of the ground's normal on which a tree stands.
constexpr float kGentleSlope = 0.82f;
constexpr int TREE_HEIGHT = 7;
constexpr float kNearDistance = 1500;
constexpr int kNearQueue = kTransparentQueue + 2;
constexpr Vec3 kHeadings[] = {kForward, kRight, -kForward, -kRight};

}  // namespace

void VerdexForestChunk::Describe(TypeInfo<VerdexForestChunk>& type) {
  type.Base<MeshRenderer>()
      .Field("spriteNum", &VerdexForestChunk::spriteNum)
      .Field("sortDirection", &VerdexForestChunk::sortDirection)
      .Field("scaleMin", &VerdexForestChunk::scaleMin)
      .Field("scaleMax", &VerdexForestChunk::scaleMax)
      .Field("posArr", &VerdexForestChunk::posArr)
      .Field("maxTrees", &VerdexForestChunk::maxTrees)
      .Field("lastSortPos", &VerdexForestChunk::lastSortPos)
      .Field("center", &VerdexForestChunk::center)
      .Field("_groundLayer", &VerdexForestChunk::_groundLayer)
      .Operation("PrintLayers", &VerdexForestChunk::PrintLayers);
}

void VerdexForestChunk::OnCreate() { _groundLayer = LayerMask::Named({"Terrain"}); }

int VerdexForestChunk::DirectionOf(float yaw) { return ToInt((yaw + 45) / 90) % 4; }

void VerdexForestChunk::Init(int sn, Ref<Material> material) {
  spriteNum = std::max(sn, 1);
  SetSharedMaterial(material);
}

void VerdexForestChunk::AddTreePos(Vec3 pos) {
  if (PlaceCount() >= maxTrees - kKeptForTowns) return;
  const auto crowds = [pos](Vec3 other) {
    return SquaredLength(other - pos) < kLeastSpacing * kLeastSpacing;
  };
  if (std::ranges::none_of(posArr, crowds)) Store(pos);
}

void VerdexForestChunk::AddTreeTown(Vec3 pos) {
  if (PlaceCount() < maxTrees) Store(pos);
}

int VerdexForestChunk::Generate() {
  if (!posArr.empty()) center = posArr[posArr.size() / 2];
  std::vector<Tree> trees;
  for (const Vec3& place : posArr) CreateTree(place, trees);

  for (std::size_t direction = 0; direction < meshes.size(); ++direction) {
    std::ranges::stable_sort(trees, {},
                             [&](const Tree& tree) { return -Dot(tree.position, kHeadings[direction]); });
    GenerateOneMesh(trees, meshes[direction]);
  }
  sortDirection = 0;
  mesh = meshes[0];
  return static_cast<int>(trees.size());
}

// Near chunks are drawn after far ones.
void VerdexForestChunk::OnFrame() {
  const Ref<Camera> camera = mesh ? Camera::Main() : nullptr;
  if (!camera) return;
  if (SharedMaterial()) {
    Material& material = OwnMaterial();
    const bool isNear = Distance(center, camera->Owner().Position()) < kNearDistance;
    if (isNear && material.queue <= kTransparentQueue + 1) material.queue = kNearQueue;
    if (!isNear && material.queue > kTransparentQueue) material.queue = kTransparentQueue;
  }
  const int direction = DirectionOf(camera->Owner().EulerAngles().y);
  if (direction == sortDirection) return;
  sortDirection = direction;
  mesh = meshes[sortDirection];
}

void VerdexForestChunk::Store(Vec3 pos) {
  posArr.push_back(pos);
  VerdexLightmap::AddShadow(pos);
  VerdexTreeCollision::Add(pos);
}

void VerdexForestChunk::CreateTree(Vec3 pos, std::vector<Tree>& trees) const {
  const auto hit = RayCast({{pos.x, kProbeHeight, pos.z}, -kUp}, kProbeLength, _groundLayer);
  if (!hit || hit->normal.y <= kGentleSlope) return;
  trees.push_back({.position = hit->point - Owner().Position(),
                   .size = Random().Range(scaleMin, scaleMax) * TREE_HEIGHT,
                   .spriteCode = Random().Range(0, 2 * spriteNum) * TREE_HEIGHT});
}

void VerdexForestChunk::GenerateOneMesh(const std::vector<Tree>& trees, Mesh& target) const {
  target.Clear();
  for (Mesh::Index i = 0; i < trees.size(); ++i) {
    AddCorners(trees[i], target);
    target.AddTriangle(4 * i, 4 * i + 3, 4 * i + 1);
    target.AddTriangle(4 * i, 4 * i + 2, 4 * i + 3);
  }
  target.boundsPadding = scaleMax * TREE_HEIGHT / 2;
  target.Commit();
}

// All four stand on the trunk: the shader moves them apart, to the side in their alpha and by the width in
// their red. The sprite code runs far past the atlas, which repeats.
void VerdexForestChunk::AddCorners(const Tree& tree, Mesh& target) const {
  const Vec2 cellSize(1.0f / spriteNum, 0.5f);
  const Vec2 cell(tree.spriteCode % spriteNum, tree.spriteCode / spriteNum);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const float height = corner.y * tree.size;
    target.AddVertex(tree.position + kUp * height, {tree.size / (5 * spriteNum), 1, 1, 1 - corner.x},
                     (cell + corner) * cellSize);
    target.secondUvs.emplace_back(0, height);
  }
}

}  // namespace zelmar
