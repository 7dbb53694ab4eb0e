#pragma once

#include <vector>

#include "engine/core/RunWide.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"

namespace zelmar {

/// Joins the meshes below its object into one, with a sub-mesh for each name of material. An object named "x"
/// is left out with all below it, and one named "-" is turned inside out, for mirrored copies. One merge
/// takes at most 1024 objects and 256 materials; what does not fit stays as it was and is reported.
class MergeMesh : public Component {
 public:
  static void Describe(TypeInfo<MergeMesh>& type);

  void MergeMeshNow();
  /// Records the object's mesh and materials, and then its children's, unless it is inactive or named "x".
  void AddTR(Ref<SceneObject> t0);
  /// Makes room in the merged lists for one recorded object.
  void CountData(const Mesh& m, std::span<const Vec3> mvertices, const MeshRenderer& r);
  /// Writes one recorded object into the merged lists, as seen from this object.
  void BuildMesh(const SceneObject& t, const Mesh& m, std::span<const Vec3> mvertices);
  /// Shows the merged lists through this object's renderer.
  void UpdateMesh();
  /// Unless a material of the same name is there already.
  void AddMaterial(Ref<Material> m);
  /// Of the first material of the same name; 0, with an error, for one that is not there.
  int GetMaterialIndex(Ref<Material> m);

  bool mergeOnStart = false;
  /// Not read: merged meshes keep their sources' tangents.
  bool createTangent = false;
  bool useUV2 = false;
  bool vertexColors = true;

  /// Vertices merged so far.
  int indexV = 0;
  /// For each material its count of indices, and then, while the merge writes them, how many are written.
  List<int> indexT;
  /// Objects recorded.
  int indexO = 0;
  /// Materials told apart by name.
  int indexM = 0;

  // The recorded objects, each with its mesh and that mesh's vertices, and the materials.
  List<Ref<SceneObject>> tr;
  List<Ref<Material>> materials;
  List<Ref<Mesh>> meshes;
  List<std::vector<Vec3>> meshVertices;

  // What the merge is made of: the vertices, and for each material its triangles.
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  std::vector<Vec2> uv;
  /// Only with `vertexColors`.
  std::vector<Color> colors;
  /// Only with `useUV2`.
  std::vector<Vec2> uv2;
  List<std::vector<int>> triangles;
  /// What the object's renderer shows once merged.
  Ref<Mesh> mesh;

  /// Vertices merged during the whole run.
  static inline RunWide<int> verticesCnt{0};

 private:
  void OnStart() override;

  Mesh m_Merged{"Merged Mesh"};
  /// Objects that did not fit in this merge.
  int m_LeftOver = 0;
};

}  // namespace zelmar
