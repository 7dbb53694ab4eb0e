/*
 * Closes, checks and measures the vertex and index lists that callers fill directly. Each
 * `EndSubMesh` closes the run of indices added since the last, and `Commit` comes after all
 * changes.
 */
#include "engine/render/resources/Mesh.h"

#include <stdexcept>

#include <fmt/core.h>

namespace zelmar {

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
  uvs.clear();
  secondUvs.clear();
  indices.clear();
  subMeshes.clear();
}

int Mesh::EndSubMesh(std::string name) {
  // With 36 indices at the first call and 60 at the second, the runs are 0 to 35 and 36 to 59.
  const int first = subMeshes.empty() ? 0 : subMeshes.back().firstIndex + subMeshes.back().indexCount;
  subMeshes.push_back({first, static_cast<int>(indices.size()) - first, std::move(name)});
  return SubMeshCount() - 1;
}

std::span<const Mesh::Index> Mesh::IndicesOf(int subMesh) const {
  if (subMeshes.empty()) return indices;
  const SubMesh& run = subMeshes.at(subMesh);
  return std::span(indices).subspan(run.firstIndex, run.indexCount);
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions.at(indices[i]);
    // The cross product grows with the triangle's area, so large faces weigh more in the mean.
    const Vec3 face = Cross(positions.at(indices[i + 1]) - a, positions.at(indices[i + 2]) - a);
    for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
  }
  for (Vec3& normal : normals) normal = SquaredLength(normal) > 0 ? normal / Length(normal) : kUp;
}

void Mesh::Commit() {
  // Checked first, so a failed commit leaves bounds and version unchanged.
  if (!indices.empty() && *std::max_element(indices.begin(), indices.end()) >= positions.size()) {
    throw std::out_of_range(fmt::format("the mesh \"{}\" has an index beyond its vertices", m_Name));
  }
  m_Bounds = {};
  for (const Vec3& position : positions) m_Bounds.Include(position);
  m_Bounds.min -= boundsPadding;
  m_Bounds.max += boundsPadding;
  ++m_Version;
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
  if (bounds.IsEmpty()) return bounds;
  Vec3 size(0);
  // Absolute values keep turned axes from cancelling out, so the new box encloses the turned one.
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * bounds.Size()[axis];
  return Bounds::Around(Vec3(matrix * Vec4(bounds.Center(), 1)), size);
}

}  // namespace zelmar
