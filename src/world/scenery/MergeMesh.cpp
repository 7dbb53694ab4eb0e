#include "world/scenery/MergeMesh.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"

namespace zelmar {
namespace {

constexpr int kMostObjects = 1024;
constexpr int kMostMaterials = 256;

template <class T>
T ValueOr(const std::vector<T>& list, std::size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

/// The sub-meshes that a renderer draws with a material of its own.
int SlotCount(const Mesh& m, const MeshRenderer& r) {
  return std::min(r.materials.Count(), m.SubMeshCount());
}

}  // namespace

void MergeMesh::Describe(TypeInfo<MergeMesh>& type) {
  type.Field("mergeOnStart", &MergeMesh::mergeOnStart)
      .Field("createTangent", &MergeMesh::createTangent)
      .Field("useUV2", &MergeMesh::useUV2)
      .Field("vertexColors", &MergeMesh::vertexColors)
      .Field("indexV", &MergeMesh::indexV)
      .Field("indexT", &MergeMesh::indexT)
      .Field("indexO", &MergeMesh::indexO)
      .Field("indexM", &MergeMesh::indexM)
      .Field("tr", &MergeMesh::tr)
      .Field("materials", &MergeMesh::materials)
      .Field("meshes", &MergeMesh::meshes)
      .Field("meshVertices", &MergeMesh::meshVertices)
      .Field("vertices", &MergeMesh::vertices)
      .Field("normals", &MergeMesh::normals)
      .Field("tangents", &MergeMesh::tangents)
      .Field("uv", &MergeMesh::uv)
      .Field("colors", &MergeMesh::colors)
      .Field("uv2", &MergeMesh::uv2)
      .Field("triangles", &MergeMesh::triangles)
      .Field("mesh", &MergeMesh::mesh)
      .Operation("MergeMeshNow", &MergeMesh::MergeMeshNow)
      .Operation("AddTR", &MergeMesh::AddTR)
      .Operation("UpdateMesh", &MergeMesh::UpdateMesh)
      .Operation("AddMaterial", &MergeMesh::AddMaterial)
      .Operation("GetMaterialIndex", &MergeMesh::GetMaterialIndex);
}

void MergeMesh::MergeMeshNow() {
  tr.clear();
  meshes.clear();
  meshVertices.clear();
  materials.clear();
  tr.reserve(kMostObjects);
  meshes.reserve(kMostObjects);
  meshVertices.reserve(kMostObjects);
  materials.reserve(kMostMaterials);
  indexV = indexO = indexM = m_LeftOver = 0;

  for (const Ref<SceneObject>& child : Owner().Children()) AddTR(child);
  if (m_LeftOver > 0) LogError("{}: too many objects or materials; {} left unmerged", Label(), m_LeftOver);

  indexT.assign(indexM, 0);
  for (int i = 0; i < indexO; ++i)
    CountData(*meshes[i], meshVertices[i], *tr[i]->GetComponent<MeshRenderer>());

  vertices.assign(indexV, Vec3());
  normals.assign(indexV, Vec3());
  tangents.assign(indexV, Vec4());
  uv.assign(indexV, Vec2());
  uv2.assign(useUV2 ? indexV : 0, Vec2());
  colors.assign(vertexColors ? indexV : 0, Color());
  triangles.clear();
  for (int& count : indexT) {
    triangles.emplace_back(count);
    count = 0;
  }
  indexV = 0;

  for (int i = 0; i < indexO; ++i) BuildMesh(*tr[i], *meshes[i], meshVertices[i]);
  UpdateMesh();
}

void MergeMesh::OnStart() {
  if (mergeOnStart) MergeMeshNow();
}

void MergeMesh::AddTR(Ref<SceneObject> t0) {
  if (!t0 || !t0->IsActive() || t0->Name() == "x") return;
  const Ref<MeshRenderer> renderer = t0->GetComponent<MeshRenderer>();
  if (renderer && renderer->mesh) {
    // What does not fit is left out whole, and keeps showing.
    const int known = indexM;
    if (indexO < kMostObjects) {
      for (const Ref<Material>& m : renderer->materials) AddMaterial(m);
    }
    if (indexO >= kMostObjects || indexM > kMostMaterials) {
      materials.resize(known);
      indexM = known;
      ++m_LeftOver;
    } else {
      tr.push_back(t0);
      meshes.push_back(renderer->mesh);
      meshVertices.push_back(renderer->mesh->positions);
      ++indexO;
      renderer->SetEnabled(false);
    }
  }
  for (const Ref<SceneObject>& child : t0->Children()) AddTR(child);
}

void MergeMesh::CountData(const Mesh& m, std::span<const Vec3> mvertices, const MeshRenderer& r) {
  indexV += static_cast<int>(mvertices.size());
  for (int s = 0; s < SlotCount(m, r); ++s) {
    const int material = GetMaterialIndex(r.materials[s]);
    // Only whole triangles are merged.
    if (material < indexT.Count()) indexT[material] += static_cast<int>(m.IndicesOf(s).size() / 3 * 3);
  }
}

void MergeMesh::BuildMesh(const SceneObject& t, const Mesh& m, std::span<const Vec3> mvertices) {
  const Mat4 matrix = glm::inverse(Owner().WorldMatrix()) * t.WorldMatrix();
  const Quat turn = LookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
  const bool mirrored = t.Name() == "-";

  for (std::size_t i = 0; i < mvertices.size(); ++i) {
    const std::size_t to = indexV + i;
    vertices[to] = matrix * Vec4(mvertices[i], 1);
    uv[to] = ValueOr(m.uvs, i, Vec2());
    if (useUV2) uv2[to] = ValueOr(m.secondUvs, i, Vec2());
    if (vertexColors) colors[to] = ValueOr(m.colors, i, kWhite);
    normals[to] = turn * ValueOr(m.normals, i, kUp);
    tangents[to] = ValueOr(m.tangents, i, Vec4(kRight, 0));
  }

  const Ref<MeshRenderer> r = t.GetComponent<MeshRenderer>();
  for (int s = 0; s < SlotCount(m, *r); ++s) {
    const int material = GetMaterialIndex(r->materials[s]);
    if (material >= triangles.Count()) continue;
    std::vector<int>& merged = triangles[material];
    int& filled = indexT[material];
    const std::span<const Mesh::Index> indices = m.IndicesOf(s);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      merged[filled++] = indexV + static_cast<int>(indices[i]);
      merged[filled++] = indexV + static_cast<int>(indices[i + (mirrored ? 2 : 1)]);
      merged[filled++] = indexV + static_cast<int>(indices[i + (mirrored ? 1 : 2)]);
    }
  }

  indexV += static_cast<int>(mvertices.size());
  r->SetEnabled(false);
}

void MergeMesh::UpdateMesh() {
  Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
  if (!renderer) renderer = Owner().AddComponent<MeshRenderer>();
  renderer->materials = materials;

  mesh = m_Merged;
  mesh->Clear();
  *verticesCnt += static_cast<int>(vertices.size());
  mesh->positions = vertices;
  mesh->normals = normals;
  mesh->uvs = uv;
  mesh->secondUvs = uv2;
  mesh->colors = colors;
  for (const std::vector<int>& indices : triangles) {
    mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
    mesh->EndSubMesh();
  }
  mesh->tangents = tangents;
  mesh->Commit();
  renderer->mesh = mesh;
}

void MergeMesh::AddMaterial(Ref<Material> m) {
  if (!m) return;
  const auto named = [&m](const Ref<Material>& known) { return known && known->Name() == m->Name(); };
  if (std::ranges::none_of(materials, named)) {
    materials.push_back(m);
    indexM = materials.Count();
  }
}

int MergeMesh::GetMaterialIndex(Ref<Material> m) {
  if (m) {
    for (int i = 0; i < materials.Count(); ++i) {
      if (materials[i] && materials[i]->Name() == m->Name()) return i;
    }
  }
  LogError("Material index not found");
  return 0;
}

}  // namespace zelmar
