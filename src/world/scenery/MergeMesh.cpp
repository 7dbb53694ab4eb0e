#include "world/scenery/MergeMesh.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr int kMostObjects = 1024;
constexpr int kMostMaterials = 256;

/// By name; the count of the materials when there is none such.
int GetMaterialIndex(const List<Ref<Material>>& materials, const Material& material) {
  const auto found = std::ranges::find(materials, material.Name(), [](Ref<Material> m) { return m->Name(); });
  return static_cast<int>(found - materials.begin());
}

template <class T>
T ValueOr(const std::vector<T>& list, std::size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

}  // namespace

void MergeMesh::Describe(TypeInfo<MergeMesh>& type) {
  type.Field("mergeOnStart", &MergeMesh::mergeOnStart)
      .Field("createTangent", &MergeMesh::createTangent)
      .Field("useUV2", &MergeMesh::useUV2)
      .Field("vertexColors", &MergeMesh::vertexColors)
      .Operation("MergeMeshNow", &MergeMesh::MergeMeshNow);
}

void MergeMesh::MergeMeshNow() {
  m_Sources.clear();
  m_Materials.clear();
  m_LeftOver = 0;
  for (const Ref<SceneObject>& child : Owner().Children()) AddTR(*child);
  if (m_LeftOver > 0) LogError("{}: too many objects or materials; {} left unmerged", Label(), m_LeftOver);

  m_Mesh.Clear();
  m_Triangles.assign(m_Materials.size(), {});
  for (const Ref<MeshRenderer>& source : m_Sources) {
    BuildMesh(*source);
    source->SetEnabled(false);
  }
  UpdateMesh();
}

void MergeMesh::OnStart() {
  if (mergeOnStart) MergeMeshNow();
}

void MergeMesh::AddTR(const SceneObject& t0) {
  if (!t0.IsActive() || t0.Name() == "x") return;
  const Ref<MeshRenderer> renderer = t0.GetComponent<MeshRenderer>();
  if (renderer && renderer->mesh && !Record(*renderer)) ++m_LeftOver;
  for (const Ref<SceneObject>& child : t0.Children()) AddTR(*child);
}

bool MergeMesh::Record(MeshRenderer& renderer) {
  const int known = m_Materials.Count();
  for (const Ref<Material>& material : renderer.materials) {
    if (material && GetMaterialIndex(m_Materials, *material) == m_Materials.Count())
      m_Materials.push_back(material);
  }
  if (m_Sources.Count() >= kMostObjects || m_Materials.Count() > kMostMaterials) {
    m_Materials.resize(known);
    return false;
  }
  m_Sources.emplace_back(renderer);
  return true;
}

void MergeMesh::BuildMesh(const MeshRenderer& source) {
  const Mesh& mesh = *source.mesh;
  const Mesh::Index base = m_Mesh.VertexCount();
  AddVertices(mesh, glm::inverse(Owner().WorldMatrix()) * source.Owner().WorldMatrix());

  const bool mirrored = source.Name() == "-";
  for (int slot = 0; slot < std::min(source.materials.Count(), mesh.SubMeshCount()); ++slot) {
    const Ref<Material> material = source.materials[slot];
    if (!material) LogError("Material index not found");
    if (m_Triangles.empty()) continue;
    std::vector<Mesh::Index>& merged = m_Triangles[material ? GetMaterialIndex(m_Materials, *material) : 0];
    const std::span<const Mesh::Index> indices = mesh.IndicesOf(slot);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      merged.insert(merged.end(), {base + indices[i], base + indices[i + (mirrored ? 2 : 1)],
                                   base + indices[i + (mirrored ? 1 : 2)]});
    }
  }
}

void MergeMesh::AddVertices(const Mesh& source, const Mat4& matrix) {
  const Quat turn = LookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
  for (std::size_t i = 0; i < source.positions.size(); ++i) {
    m_Mesh.positions.emplace_back(matrix * Vec4(source.positions[i], 1));
    m_Mesh.normals.push_back(turn * ValueOr(source.normals, i, kUp));
    m_Mesh.tangents.push_back(ValueOr(source.tangents, i, Vec4(kRight, 0)));
    m_Mesh.uvs.push_back(ValueOr(source.uvs, i, Vec2()));
    if (useUV2) m_Mesh.secondUvs.push_back(ValueOr(source.secondUvs, i, Vec2()));
    if (vertexColors) m_Mesh.colors.push_back(ValueOr(source.colors, i, kWhite));
  }
}

void MergeMesh::UpdateMesh() {
  for (const std::vector<Mesh::Index>& indices : m_Triangles) {
    m_Mesh.indices.insert(m_Mesh.indices.end(), indices.begin(), indices.end());
    m_Mesh.EndSubMesh();
  }
  m_Mesh.Commit();
  *verticesCnt += m_Mesh.VertexCount();

  Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
  if (!renderer) renderer = Owner().AddComponent<MeshRenderer>();
  renderer->materials = m_Materials;
  renderer->mesh = m_Mesh;
}

}  // namespace zelmar
