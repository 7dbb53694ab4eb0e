#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace zelmar {

/// Triangles, clockwise from the front. Fill the lists and call `Commit`. A vertex list that is not as long
/// as `positions` counts as absent. Clearing keeps the memory, so a mesh can be refilled every frame.
class Mesh : public Object {
 public:
  using Index = std::uint32_t;

  /// A run of indices that is drawn with one material.
  struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;
    /// In a model, the name of the material that it came with.
    std::string name;
  };

  /// The meshes that data can name, each fitting a unit cube about the origin: "quad" (facing -z), "cube",
  /// "sphere", "cone" (its base at the origin, its tip at z = 1) and "dome" (a sphere seen from inside).
  static std::unique_ptr<Mesh> LoadFile(const std::string& name);

  explicit Mesh(std::string name = "Mesh") : m_Name(std::move(name)) {}
  const std::string& Name() const override { return m_Name; }

  void Clear();
  Index AddVertex(Vec3 position, Color color, Vec2 uv) {
    positions.push_back(position);
    colors.push_back(color);
    uvs.push_back(uv);
    return static_cast<Index>(positions.size() - 1);
  }
  void AddTriangle(Index a, Index b, Index c) { indices.insert(indices.end(), {a, b, c}); }
  void AddQuad(Index a, Index b, Index c, Index d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
  /// Makes a sub-mesh of the indices added since the last one, and returns its number.
  int EndSubMesh(std::string name = {});

  /// Smooth across shared vertices, weighted by area.
  void RecalculateNormals();
  /// Measures the bounds and has the new contents drawn. Throws for an index beyond the vertices.
  void Commit();

  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// A mesh that lists no sub-meshes is one.
  int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  std::span<const Index> IndicesOf(int subMesh) const;
  /// As of the last `Commit`, padding included.
  const Bounds& LocalBounds() const { return m_Bounds; }
  /// Rises with each `Commit`; 0 before the first.
  std::uint32_t Version() const { return m_Version; }

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<Vec2> secondUvs;
  std::vector<Index> indices;
  std::vector<SubMesh> subMeshes;
  /// Room on every side for a shader that moves vertices.
  float boundsPadding = 0;

 private:
  std::string m_Name;
  Bounds m_Bounds;
  std::uint32_t m_Version = 0;
};

/// The upright box around a box that has been moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace zelmar
