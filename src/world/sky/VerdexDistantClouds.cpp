#include "world/sky/VerdexDistantClouds.h"

#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "world/sky/CloudMesh.h"

namespace zelmar {
namespace {

constexpr int kDirectionCount = std::size(VerdexDistantClouds::rnd);
constexpr float kDistance = 4000;
constexpr Vec2 kBankSize(5000, 1000);
constexpr int kAtlasColumns = 2;
constexpr int kAtlasRows = 4;

}  // namespace

void VerdexDistantClouds::Describe(TypeInfo<VerdexDistantClouds>& type) {
  type.Operation("Create", &VerdexDistantClouds::Create);
}

void VerdexDistantClouds::Create(int n) {
  if (instance && n > 0) instance->GenerateMesh(std::min(n, kDirectionCount));
}

void VerdexDistantClouds::GenerateMesh(int num) {
  m_Mesh.Clear();
  const int start = Random().Range(0, kDirectionCount);
  for (int i = 0; i < num; ++i) AddBank(rnd[(start + i) % kDirectionCount] * 360.0f / kDirectionCount);
  m_Mesh.RecalculateNormals();
  ShowClouds(m_Mesh, Owner());
}

void VerdexDistantClouds::AddBank(float yaw) {
  const Vec2 cell{Random().Range(0, kAtlasColumns), Random().Range(0, kAtlasRows)};
  const Mesh::Index a = m_Mesh.VertexCount();
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner(i % 2, i / 2);
    const Vec3 ahead((corner.x - 0.5f) * kBankSize.x, corner.y * kBankSize.y, kDistance);
    m_Mesh.AddVertex(Euler(0, yaw, 0) * ahead, kCloudCornerColors[i],
                     (cell + corner) / Vec2(kAtlasColumns, kAtlasRows));
  }
  m_Mesh.AddTriangle(a, a + 3, a + 1);
  m_Mesh.AddTriangle(a, a + 2, a + 3);
}

}  // namespace zelmar
