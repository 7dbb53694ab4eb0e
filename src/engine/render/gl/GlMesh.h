#pragma once

#include "engine/render/gl/GlName.h"
#include "engine/render/resources/Mesh.h"

namespace zelmar {

/// The driver's copy of a mesh.
class GlMesh {
 public:
  GlMesh();

  /// Uploads the mesh if it has changed. Returns the number of triangles drawn. Given `trianglesPerFlush`, a
  /// longer sub-mesh goes to the driver in pieces of that many triangles, each flushed but the last.
  int Draw(const Mesh& mesh, int subMesh, int trianglesPerFlush = 0);

 private:
  void Upload(const Mesh& mesh);

  GlName m_Layout;
  GlName m_Vertices;
  GlName m_Indices;
  std::uint32_t m_Version = 0;
  std::vector<Mesh::SubMesh> m_SubMeshes;
};

}  // namespace zelmar
