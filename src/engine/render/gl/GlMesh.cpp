/*
 * Keeps a mesh's vertices and indices in driver buffers and draws ranges of them. Draw compares
 * version numbers and has Upload refill the buffers when they differ. Upload lays the attribute
 * lists one after another in a single buffer and records the layout in the vertex array. The
 * ranges come from the sub-meshes copied at that upload, so they match the uploaded indices.
 */
#include "engine/render/gl/GlMesh.h"

#include <bit>
#include <utility>

#include <GLES3/gl3.h>

namespace zelmar {
namespace {

// A list whose length differs from that of the positions counts as absent: with 4 positions and 3
// normals, bytes is 0. The data still belongs to the mesh.
struct Attribute {
  template <class T>
  Attribute(const Mesh& mesh, const std::vector<T>& list)
      : data(list.data()),
        bytes(list.size() == mesh.positions.size() ? list.size() * sizeof(T) : 0),
        floatsPerVertex(sizeof(T) / sizeof(float)) {}

  const void* data;
  GLsizeiptr bytes;
  GLint floatsPerVertex;
};

// Both are in the order of the locations in shaders/include/common.glsl.
constexpr std::array kAbsentValues = {Vec4(0), Vec4(kUp, 0), Vec4(kRight, 1), Vec4(1), Vec4(0), Vec4(0)};
std::array<Attribute, kAbsentValues.size()> AttributesOf(const Mesh& mesh) {
  return {{{mesh, mesh.positions},
           {mesh, mesh.normals},
           {mesh, mesh.tangents},
           {mesh, mesh.colors},
           {mesh, mesh.uvs},
           {mesh, mesh.secondUvs}}};
}

const void* BufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

}  // namespace

GlMesh::GlMesh()
    : m_Layout(glGenVertexArrays, glDeleteVertexArrays),
      m_Vertices(glGenBuffers, glDeleteBuffers),
      m_Indices(glGenBuffers, glDeleteBuffers) {}

int GlMesh::Draw(const Mesh& mesh, int subMesh, int trianglesPerFlush) {
  // Bound before the upload, because the vertex array stores the attribute and index-buffer
  // settings made there.
  glBindVertexArray(m_Layout);
  if (std::exchange(m_Version, mesh.Version()) != mesh.Version()) Upload(mesh);
  if (subMesh < 0 || subMesh >= std::ssize(m_SubMeshes)) return 0;
  const Mesh::SubMesh& range = m_SubMeshes[subMesh];
  const int indicesPerPiece = trianglesPerFlush > 0 ? 3 * trianglesPerFlush : range.indexCount;
  // At 4,000 triangles a piece, 10,000 triangles go over as 12,000, 12,000 and 6,000 indices, with
  // a flush before the second and the third. An empty range skips the loop.
  for (int first = 0; first < range.indexCount; first += indicesPerPiece) {
    if (first > 0) glFlush();
    glDrawElements(GL_TRIANGLES, std::min(indicesPerPiece, range.indexCount - first), GL_UNSIGNED_INT,
                   BufferOffset((range.firstIndex + first) * sizeof(Mesh::Index)));
  }
  return range.indexCount / 3;
}

void GlMesh::Upload(const Mesh& mesh) {
  const auto attributes = AttributesOf(mesh);
  GLsizeiptr totalBytes = 0;
  for (const Attribute& attribute : attributes) totalBytes += attribute.bytes;
  const GLenum usage = mesh.Version() > 1 ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
  glBufferData(GL_ARRAY_BUFFER, totalBytes, nullptr, usage);

  GLintptr offset = 0;
  for (GLuint location = 0; location < attributes.size(); ++location) {
    const Attribute& attribute = attributes[location];
    if (attribute.bytes == 0) {
      glDisableVertexAttribArray(location);
      // This constant is context state outside the vertex array. It is the same for every mesh, so
      // setting it at upload is enough.
      glVertexAttrib4fv(location, &kAbsentValues[location].x);
      continue;
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset, attribute.bytes, attribute.data);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.floatsPerVertex, GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
    offset += attribute.bytes;
  }

  const int indexCount = static_cast<int>(mesh.indices.size());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount * GLsizeiptr(sizeof(Mesh::Index)), mesh.indices.data(),
               usage);
  m_SubMeshes = mesh.subMeshes;
  // A mesh that lists no sub-meshes is drawn whole as sub-mesh 0.
  if (m_SubMeshes.empty()) m_SubMeshes.push_back({0, indexCount});
}

}  // namespace zelmar
