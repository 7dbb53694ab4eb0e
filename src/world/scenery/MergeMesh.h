#pragma once

#include "engine/core/RunWide.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"

namespace zelmar {

/// Joins the meshes below its object into one, with a sub-mesh for each name of material. An object named "x"
/// is left out with all below it, and one named "-" is turned inside out, for mirrored copies.
class MergeMesh : public Component {
 public:
  static void Describe(TypeInfo<MergeMesh>& type);

  void MergeMeshNow();

  bool mergeOnStart = false;
  /// Not read: merged meshes keep their sources' tangents.
  bool createTangent = false;
  bool useUV2 = false;
  bool vertexColors = true;
  /// Vertices merged during the whole run.
  static inline RunWide<int> verticesCnt{0};

 private:
  void OnStart() override;
  void AddTR(const SceneObject& t0);
  /// False when there is no room for the renderer or its materials.
  bool Record(MeshRenderer& renderer);
  void BuildMesh(const MeshRenderer& source);
  void AddVertices(const Mesh& source, const Mat4& matrix);
  void UpdateMesh();

  List<Ref<MeshRenderer>> m_Sources;
  List<Ref<Material>> m_Materials;
  /// The indices for each of the materials.
  List<std::vector<Mesh::Index>> m_Triangles;
  int m_LeftOver = 0;
  Mesh m_Mesh{"Merged Mesh"};
};

}  // namespace zelmar
