#pragma once

#include <vector>

#include "engine/physics/colliders/Collider.h"

namespace zelmar {

class Mesh;

/// A surface of triangles, such as ground or sea, that is solid from both sides. Two of them never touch.
class MeshCollider : public Collider {
 public:
  static void Describe(TypeInfo<MeshCollider>& type);

  Ref<Mesh> GetMesh() const { return m_Mesh; }
  /// Takes the points and indices that the mesh has now; set it again after changing the mesh.
  void SetMesh(Ref<Mesh> mesh);

  const std::vector<Vec3>& Points() const { return m_Points; }
  void SetPoints(std::vector<Vec3> points);
  /// Three to a triangle, counting from 0.
  const std::vector<int>& Indices() const { return m_Indices; }
  void SetIndices(std::vector<int> indices);

 private:
  std::unique_ptr<Solid> MakeSolid(Vec3 scale) const override;

  Ref<Mesh> m_Mesh;
  std::vector<Vec3> m_Points;
  std::vector<int> m_Indices;
};

}  // namespace zelmar
