/*
 * Turns a list of places into flat, blended trees that are drawn in the right order whichever way
 * the camera faces. Places are added first; Generate then drops them onto the ground, builds a
 * mesh per heading with its trees sorted back to front, and frees the working lists. From then on
 * OnFrame picks the mesh that fits the camera's yaw and sets the draw queue by distance.
 * sortDirection names the mesh being filled during the build and the one on show afterwards.
 */
#include "world/forest/VerdexForestChunk.h"

#include <numeric>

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
// A ray from 1010 down over 1000 units finds ground between heights 10 and 1010; a place with
// lower ground gets no tree.
constexpr float kProbeHeight = 1010;
constexpr float kProbeLength = 1000;
/// The least rise of the ground's normal on which a tree stands.
constexpr float kGentleSlope = 0.82f;
constexpr int TREE_HEIGHT = 7;
constexpr float kNearDistance = 1500;
constexpr int kNearQueue = kTransparentQueue + 2;
constexpr Vec3 kHeadings[] = {kForward, kRight, -kForward, -kRight};

/// Gives the memory of a list back.
template <class T>
void ReleaseList(std::vector<T>& list) {
  // clear() would keep the capacity; the empty temporary takes the buffer over and frees it.
  std::vector<T>().swap(list);
}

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
      .Field("palmPos", &VerdexForestChunk::palmPos)
      .Field("palmShow", &VerdexForestChunk::palmShow)
      .Field("palmSI", &VerdexForestChunk::palmSI)
      .Field("treesCount", &VerdexForestChunk::treesCount)
      .Field("generatedTreeIndex", &VerdexForestChunk::generatedTreeIndex)
      .Field("tmpPos", &VerdexForestChunk::tmpPos)
      .Field("tmpSI", &VerdexForestChunk::tmpSI)
      .Field("palmSortedIdx", &VerdexForestChunk::palmSortedIdx)
      .Field("_groundLayer", &VerdexForestChunk::_groundLayer)
      .Field("_mainCamera", &VerdexForestChunk::_mainCamera)
      .Field("_mainCameraT", &VerdexForestChunk::_mainCameraT)
      .ReadOnly("colRight", &VerdexForestChunk::ColRight)
      .ReadOnly("colLeft", &VerdexForestChunk::ColLeft)
      .ReadOnly("newSortDirection", &VerdexForestChunk::NewSortDirection)
      .Operation("PrintLayers", &VerdexForestChunk::PrintLayers);
}

void VerdexForestChunk::OnCreate() {
  _groundLayer = LayerMask::Named({"Terrain"});
  _mainCamera = Camera::Main();
  if (_mainCamera) _mainCameraT = &_mainCamera->Owner();
}

// Quarter turns centred on the entries of kHeadings: yaw 50 gives 95 / 90, so 1; yaw 350 gives 395
// / 90, so 4, which wraps to 0.
int VerdexForestChunk::DirectionOf(float yaw) { return ToInt((yaw + 45) / 90) % 4; }

void VerdexForestChunk::Init(int sn, Ref<Material> material) {
  // AddCorners divides by spriteNum, so it must not be zero.
  spriteNum = std::max(sn, 1);
  SetSharedMaterial(material);
}

void VerdexForestChunk::AddTreePos(Vec3 pos) {
  // The last 100 slots are left to AddTreeTown: with maxTrees 1000, this method stops at 900.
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
  // The middle entry in order of adding, not an average. It stays in world space because OnFrame
  // measures the camera's distance from it; an empty list keeps the old value.
  if (!posArr.empty()) center = posArr[posArr.size() / 2];
  tmpPos.assign(std::max(maxTrees, PlaceCount()), Vec3());
  tmpSI.assign(tmpPos.size(), Vec2());
  generatedTreeIndex = 0;
  for (const Vec3& place : posArr) CreateTree(place);

  treesCount = generatedTreeIndex;
  palmPos.assign(tmpPos.begin(), tmpPos.begin() + treesCount);
  palmSI.assign(tmpSI.begin(), tmpSI.begin() + treesCount);
  palmShow.assign(treesCount, false);
  ReleaseList(tmpPos);
  ReleaseList(tmpSI);
  GenerateMesh();
  // The meshes hold the trees now.
  ReleaseList(palmPos);
  ReleaseList(palmSI);
  ReleaseList(palmShow);
  ReleaseList(palmSortedIdx);
  return treesCount;
}

void VerdexForestChunk::GenerateMesh() {
  palmSortedIdx.resize(treesCount);
  std::iota(palmSortedIdx.begin(), palmSortedIdx.end(), 0);
  // The member itself counts the loop because Sort and GenerateOneMesh read it. The loop leaves it
  // past the last mesh, hence the reset before UpdateMesh.
  for (sortDirection = 0; sortDirection < static_cast<int>(meshes.size()); ++sortDirection) {
    Sort();
    GenerateOneMesh();
  }
  sortDirection = 0;
  UpdateMesh();
}

// Each direction starts from the order of the one before, so that trees level with each other keep it.
void VerdexForestChunk::Sort() {
  const Vec3 heading = kHeadings[sortDirection];
  // The farthest tree along the heading comes first, so that nearer ones blend over it: facing
  // forward, z 300 has the key -300 and precedes z 100.
  std::ranges::stable_sort(palmSortedIdx, {}, [&](int tree) { return -Dot(palmPos[tree], heading); });
}

void VerdexForestChunk::GenerateOneMesh() {
  Mesh& target = meshes[sortDirection];
  target.Clear();
  for (Mesh::Index i = 0; i < palmSortedIdx.size(); ++i) {
    AddCorners(palmPos[palmSortedIdx[i]], palmSI[palmSortedIdx[i]], target);
    target.AddTriangle(4 * i, 4 * i + 3, 4 * i + 1);
    target.AddTriangle(4 * i, 4 * i + 2, 4 * i + 3);
  }
  // The vertices have no width until the shader spreads them, so the bounds need extra room:
  // scaleMax 2 gives 2 * 7 / 2 = 7.
  target.boundsPadding = scaleMax * TREE_HEIGHT / 2;
  target.Commit();
}

void VerdexForestChunk::UpdateMesh() {
  mesh = meshes[sortDirection];
  SetEnabled(true);
}

// Near chunks are drawn after far ones.
void VerdexForestChunk::OnFrame() {
  if (!mesh) return;
  // The main camera may change during a mission.
  _mainCamera = Camera::Main();
  if (!_mainCamera) return;
  _mainCameraT = &_mainCamera->Owner();
  if (SharedMaterial()) {
    Material& material = OwnMaterial();
    const bool isNear = Distance(center, _mainCameraT->Position()) < kNearDistance;
    if (isNear && material.queue <= kTransparentQueue + 1) material.queue = kNearQueue;
    if (!isNear && material.queue > kTransparentQueue) material.queue = kTransparentQueue;
  }
  // Negative means not yet worked out; OnLateFrame puts it back to -1, so the next frame reads the
  // yaw afresh.
  if (newSortDirection < 0) newSortDirection = DirectionOf(_mainCameraT->EulerAngles().y);
  if (newSortDirection == sortDirection) return;
  sortDirection = newSortDirection;
  UpdateMesh();
}

void VerdexForestChunk::OnLateFrame() { newSortDirection = -1; }

void VerdexForestChunk::Store(Vec3 pos) {
  posArr.push_back(pos);
  VerdexLightmap::AddShadow(pos);
  VerdexTreeCollision::Add(pos);
}

void VerdexForestChunk::CreateTree(Vec3 pos) {
  const auto hit = RayCast({{pos.x, kProbeHeight, pos.z}, -kUp}, kProbeLength, _groundLayer);
  if (!hit || hit->normal.y <= kGentleSlope) return;
  // Relative to the owner by position alone, which assumes that the chunk is neither rotated nor
  // scaled. A refused place has returned before the index moves, so the list has no gaps.
  tmpPos[generatedTreeIndex] = hit->point - Owner().Position();
  const float size = Random().Range(scaleMin, scaleMax);
  const int sprite = Random().Range(0, 2 * spriteNum);
  tmpSI[generatedTreeIndex] = Vec2(size, sprite) * float(TREE_HEIGHT);
  ++generatedTreeIndex;
}

// All four stand on the trunk: the shader moves them apart, to the side in their alpha and by the width in
// their red. The sprite code runs far past the atlas, which repeats.
void VerdexForestChunk::AddCorners(Vec3 position, Vec2 sizeAndSprite, Mesh& target) const {
  const float size = sizeAndSprite.x;
  // With spriteNum 4, sprite 5 arrives as 35: column 35 % 4 = 3 and row 35 / 4 = 8. Rows are half
  // the atlas high, so row 8 starts at v = 4 and repeats as row 0.
  const int spriteCode = static_cast<int>(sizeAndSprite.y);
  colRight->r = colLeft->r = size / (5 * spriteNum);
  const Vec2 cellSize(1.0f / spriteNum, 0.5f);
  const Vec2 cell(spriteCode % spriteNum, spriteCode / spriteNum);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const float height = corner.y * size;
    target.AddVertex(position + kUp * height, corner.x == 0 ? *colRight : *colLeft,
                     (cell + corner) * cellSize);
    target.secondUvs.emplace_back(0, height);
  }
}

}  // namespace zelmar
