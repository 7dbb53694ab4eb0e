/*
 * Copies a mesh's triangles into lists of its own and scales the points when a solid is made. The
 * points and indices may disagree between the two setters, since `Solid::Triangles` checks them
 * only when the shape is made.
 */
#include "engine/physics/colliders/MeshCollider.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Mesh.h"

namespace zelmar {

void MeshCollider::Describe(TypeInfo<MeshCollider>& type) {
  type.Base<Collider>()
      .Transient("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh)
      .Property("points", &MeshCollider::Points, &MeshCollider::SetPoints)
      .Property("indices", &MeshCollider::Indices, &MeshCollider::SetIndices);
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
  m_Mesh = mesh;
  // A null mesh empties both lists, which yields no solid and so takes the collider out of the
  // index.
  SetPoints(mesh ? mesh->positions : std::vector<Vec3>());
  SetIndices(mesh ? std::vector<int>(mesh->indices.begin(), mesh->indices.end()) : std::vector<int>());
}

void MeshCollider::SetPoints(std::vector<Vec3> points) {
  m_Points = std::move(points);
  Reshape();
}

void MeshCollider::SetIndices(std::vector<int> indices) {
  m_Indices = std::move(indices);
  Reshape();
}

std::unique_ptr<Solid> MeshCollider::MakeSolid(Vec3 scale) const {
  std::vector<Vec3> points = m_Points;
  // The scale goes into the points because `Solid::Place` takes only a position and a rotation.
  for (Vec3& point : points) point *= scale;
  return Solid::Triangles(std::move(points), m_Indices);
}

}  // namespace zelmar
