#include "world/scenery/VerdexTangent.h"

#include "engine/render/resources/Mesh.h"

namespace zelmar {

void VerdexTangent::CreateTangent(Mesh& theMesh) const {
  // The ways in which each texture coordinate grows, summed over the triangles at a vertex.
  std::vector<Vec3> alongU(theMesh.positions.size()), alongV(theMesh.positions.size());
  for (std::size_t first = 0; first + 2 < theMesh.indices.size(); first += 3) {
    const Mesh::Index a = theMesh.indices[first], b = theMesh.indices[first + 1],
                      c = theMesh.indices[first + 2];
    const Vec3 edge1 = theMesh.positions[b] - theMesh.positions[a];
    const Vec3 edge2 = theMesh.positions[c] - theMesh.positions[a];
    const Vec2 step1 = theMesh.uvs.at(b) - theMesh.uvs.at(a);
    const Vec2 step2 = theMesh.uvs.at(c) - theMesh.uvs.at(a);
    const float scale = 1 / (step1.x * step2.y - step2.x * step1.y);
    if (!std::isfinite(scale)) continue;
    for (const Mesh::Index vertex : {a, b, c}) {
      alongU[vertex] += (edge1 * step2.y - edge2 * step1.y) * scale;
      alongV[vertex] += (edge2 * step1.x - edge1 * step2.x) * scale;
    }
  }

  theMesh.tangents.clear();
  for (std::size_t i = 0; i < alongU.size(); ++i) {
    const Vec3 normal = theMesh.normals.at(i);
    Vec3 tangent = Normalized(ProjectOnPlane(alongU[i], normal));
    if (tangent == Vec3(0)) tangent = AnyPerpendicular(normal);
    theMesh.tangents.emplace_back(tangent, Sign(Dot(Cross(normal, tangent), alongV[i])));
  }
  theMesh.Commit();
}

}  // namespace zelmar
