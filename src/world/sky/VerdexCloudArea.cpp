#include "world/sky/VerdexCloudArea.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "world/sky/CloudMesh.h"

namespace zelmar {
namespace {

constexpr int kFewestClouds = 5;
constexpr int kLayerThickness = 500;
constexpr int kAtlasSide = 4;
constexpr float kCell = 1.0f / kAtlasSide;
constexpr float kFirstSortSeconds = 1;
constexpr float kSortSeconds = 2.31f;
constexpr int kComparisonsPerFrame = 200;
/// The shader lifts the layer and spreads each cloud.
constexpr float kShaderReach = 5000;

}  // namespace

void VerdexCloudSegment::Init(int t, Vec3 _offset) {
  triangle = t;
  offset = _offset;
  uv = Vec2(uvIndex / kAtlasSide, uvIndex % kAtlasSide) * kCell;
  uvIndex = (uvIndex + 1) % (kAtlasSide * kAtlasSide);
}

void VerdexCloudArea::Describe(TypeInfo<VerdexCloudArea>& type) {
  type.Field("spread", &VerdexCloudArea::spread).Operation("Create", &VerdexCloudArea::Create);
}

void VerdexCloudArea::Create(int num) {
  if (num <= 0) return Hide();
  if (instance) instance->CreateInt(std::max(num, kFewestClouds));
}

void VerdexCloudArea::Hide() {
  if (instance) instance->Owner().SetActive(false);
}

void VerdexCloudArea::OnCreate() {
  instance = this;
  m_NextSortTime = Time::Now() + kFirstSortSeconds;
}

void VerdexCloudArea::OnFrame() {
  if (sorting || Time::Now() <= m_NextSortTime) return;
  m_NextSortTime = Time::Now() + kSortSeconds;
  StartRoutine(UpdateClouds());
}

void VerdexCloudArea::CreateInt(int num) {
  Owner().SetPose({}, Quat());
  segments.assign(num, {});
  segmentsCount = num;
  for (int i = 0; i < num; ++i) {
    segments[i].Init(i, Vec3{Random().Range(-spread, spread), Random().Range(0, kLayerThickness),
                             Random().Range(-spread, spread)});
  }
  if (sorting) {
    m_NextSortTime = 0;
  } else {
    StartRoutine(Sort());
  }
  GenerateMesh();
}

// A cloud is a diamond, so its picture lies diagonally in its cell. Every other one is mirrored.
void VerdexCloudArea::GenerateMesh() {
  m_Mesh.Clear();
  for (const VerdexCloudSegment& cloud : segments) {
    const float mirrored = cloud.triangle % 2;
    const Vec2 corners[] = {{1, 1}, {0, 0}, {mirrored, 1 - mirrored}, {1 - mirrored, mirrored}};
    for (int i = 0; i < 4; ++i)
      m_Mesh.AddVertex(cloud.offset, kCloudCornerColors[i], cloud.uv + corners[i] * kCell);
  }
  m_Mesh.boundsPadding = kShaderReach;
  UpdateMesh();
}

void VerdexCloudArea::UpdateMesh() {
  m_Mesh.indices.clear();
  for (const VerdexCloudSegment& cloud : segments) {
    const Mesh::Index a = 4 * cloud.triangle;
    m_Mesh.AddTriangle(a, a + 3, a + 2);
    m_Mesh.AddTriangle(a + 1, a + 2, a + 3);
  }
  ShowClouds(m_Mesh, Owner());
}

Routine VerdexCloudArea::UpdateClouds() {
  co_await Sort();
  if (lastSortSuccesful) UpdateMesh();
}

void VerdexCloudArea::Swap(int a, int b) { std::swap(segments[a], segments[b]); }

Routine VerdexCloudArea::Sort() {
  if (segments.empty() || sorting) co_return;
  lastSortSuccesful = false;
  sorting = true;
  co_await NextFrame();

  int comparisons = 0;
  for (int j = 0; j < segments.Count() - 1; ++j) {
    for (int k = j + 1; k < segments.Count(); ++k, ++comparisons) {
      if (segments[j].dist >= segments[k].dist) continue;
      Swap(k, j);
      lastSortSuccesful = true;
    }
    if (comparisons <= kComparisonsPerFrame) continue;
    comparisons = 0;
    co_await NextFrame();
  }
  sorting = false;
}

}  // namespace zelmar
