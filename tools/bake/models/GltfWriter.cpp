/*
 * Turns a baked model into the bytes of a binary glTF file. EncodeGlb lets GltfBuilder do the
 * whole conversion in its constructor and then hands the finished document to tinygltf. Each part
 * becomes a node with its full-detail pieces, and each distant version becomes one more node at
 * the scene's root. Triangles pass through AddNode, which mirrors them into the node's space, and
 * AddPrimitive, which welds them and appends them to the one shared buffer. Parts must be added
 * before distant versions, because a part's index doubles as its node's index.
 */
#include "bake/models/GltfWriter.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

namespace zelmar {
namespace {

/// glTF is right-handed.
const glm::mat4 kToGltf = glm::scale(glm::mat4(1), {-1, 1, 1});

using MeshesByMaterial = std::map<int, Mesh>;

template <int length>
std::vector<double> Doubles(glm::vec<length, float> vector) {
  std::vector<double> doubles;
  for (int i = 0; i < length; ++i) doubles.push_back(vector[i]);
  return doubles;
}

/// Vertices with those that are alike merged, one list for each attribute.
struct WeldedMesh {
  explicit WeldedMesh(const Mesh& mesh) {
    // Position, color and uv must match exactly, while normals match when they round to the same
    // 1/512 step: 0.5 and 0.5005 both become 256. The first vertex of a group lends its unrounded
    // normal to the rest.
    std::map<std::array<float, 11>, uint32_t> known;
    for (const Triangle& triangle : mesh) {
      for (const Vertex& vertex : triangle) {
        const glm::vec3 p = vertex.position, n = glm::round(vertex.normal * 512.0f), c = vertex.color;
        const auto [entry, added] = known.try_emplace(
            {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, vertex.uv.x, vertex.uv.y}, known.size());
        // The size of the map was read before the insertion, so a new vertex gets the index at
        // which the lists below are about to store it.
        indices.push_back(entry->second);
        if (!added) continue;
        positions.push_back(p);
        normals.push_back(vertex.normal);
        colors.emplace_back(glm::clamp(c, 0.0f, 1.0f), 1);
        uvs.push_back(vertex.uv);
      }
    }
  }

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colors;
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> indices;
};

class GltfBuilder {
 public:
  // The model is kept by reference and must outlive the builder.
  GltfBuilder(const Model& model, std::string skinUri) : m_Model(model), m_SkinUri(std::move(skinUri)) {
    m_Gltf.asset.version = "2.0";
    m_Gltf.asset.generator = "zelmar-bake";
    m_Gltf.buffers.emplace_back();
    m_Gltf.scenes.emplace_back();
    m_Gltf.defaultScene = 0;
    for (size_t part = 0; part < model.blueprint.parts.size(); ++part) AddPart(part);
    for (size_t level = 1; level < model.levels.size(); ++level) AddDistantVersion(level);
  }

  const tinygltf::Model& Result() const { return m_Gltf; }

 private:
  void AddPart(int index) {
    const std::vector<ModelPart>& parts = m_Model.blueprint.parts;
    const ModelPart& part = parts[index];
    MeshesByMaterial meshes;
    for (const Piece& piece : m_Model.levels[0]) {
      if (piece.part == index) Append(meshes[piece.material], piece.mesh);
    }
    tinygltf::Node& node = AddNode(part.name, part.parent, std::move(meshes), part.frame);

    // A part without a parent is placed relative to the body's frame, so the scene's origin is the
    // body's pivot. The body itself compares equal here and keeps the identity.
    const glm::mat4& outer = parts[std::max(part.parent, 0)].frame;
    if (outer == part.frame) return;
    // Mirroring on both sides leaves a pure rotation, which a quaternion can hold; a single mirror
    // would not fit in one. An offset of (2, 0, 0) from the outer pivot comes out as (-2, 0, 0).
    const glm::mat4 local = kToGltf * glm::inverse(outer) * part.frame * kToGltf;
    const glm::quat turn = glm::normalize(glm::quat_cast(glm::mat3(local)));
    // Scale is not written, so the frames of parts must consist of rotation and translation alone.
    node.translation = Doubles(glm::vec3(local[3]));
    node.rotation = {turn.x, turn.y, turn.z, turn.w};
  }

  /// All that does not glow is drawn with the material that has the most triangles, or the skin.
  void AddDistantVersion(int level) {
    const int shared = SharedMaterial(m_Model.levels[level]);
    // The tint is divided by the shared color because the two are multiplied when drawn: a red of
    // 0.2 under a shared 0.8 gets the tint 0.25. The lower limit prevents a division by zero.
    const glm::vec3 sharedColor = glm::max(glm::vec3(m_Model.blueprint.materials[shared].color), 0.01f);
    MeshesByMaterial meshes;
    // Each piece is copied, since tinting must not reach the model.
    for (Piece piece : m_Model.levels[level]) {
      const ModelMaterial& own = m_Model.MaterialOf(piece);
      if (!own.Glows()) Tint(piece.mesh, glm::vec3(own.color) / sharedColor);
      Append(meshes[own.Glows() ? piece.material : shared], piece.mesh);
    }
    AddNode("LOD" + std::to_string(level), -1, std::move(meshes), m_Model.blueprint.parts[0].frame);
  }

  int SharedMaterial(const std::vector<Piece>& pieces) const {
    std::map<int, size_t> triangles;
    for (const Piece& piece : pieces) {
      const ModelMaterial& material = m_Model.MaterialOf(piece);
      if (material.painted) return piece.material;
      // Glowing and clear materials count as zero but still enter the map, so it has an entry
      // whenever there are pieces. The list must therefore not be empty. On a tie the lowest index
      // wins.
      triangles[piece.material] += material.Glows() || material.IsClear() ? 0 : piece.mesh.size();
    }
    return std::ranges::max_element(triangles, {}, [](const auto& entry) { return entry.second; })->first;
  }

  static void Append(Mesh& mesh, const Mesh& more) { mesh.insert(mesh.end(), more.begin(), more.end()); }

  // The meshes are taken by value because they are transformed in place. The returned reference
  // holds only until the next node is added. Without meshes the node remains a bare marker.
  tinygltf::Node& AddNode(const std::string& name, int parent, MeshesByMaterial meshes,
                          const glm::mat4& frame) {
    (parent < 0 ? m_Gltf.scenes[0].nodes : m_Gltf.nodes[parent].children).push_back(m_Gltf.nodes.size());
    tinygltf::Node& node = m_Gltf.nodes.emplace_back();
    node.name = name;
    if (meshes.empty()) return node;

    node.mesh = m_Gltf.meshes.size();
    m_Gltf.meshes.emplace_back().name = name;
    for (auto& [material, mesh] : meshes) {
      // The mirror makes the determinant negative for an unmirrored frame, so Transform also swaps
      // two corners of each triangle. That gives the counterclockwise fronts that glTF expects.
      Transform(mesh, kToGltf * glm::inverse(frame));
      m_Gltf.meshes.back().primitives.push_back(AddPrimitive(mesh, material));
    }
    return node;
  }

  tinygltf::Primitive AddPrimitive(const Mesh& mesh, int material) {
    const WeldedMesh welded(mesh);
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialIndex(material);
    primitive.attributes["POSITION"] = AddAccessor(welded.positions, TINYGLTF_TYPE_VEC3);
    // The format demands limits for positions. They must be set before the next AddAccessor call,
    // while this accessor is still the last one.
    m_Gltf.accessors.back().minValues = Doubles(BoundsOf(mesh).low);
    m_Gltf.accessors.back().maxValues = Doubles(BoundsOf(mesh).high);
    primitive.attributes["NORMAL"] = AddAccessor(welded.normals, TINYGLTF_TYPE_VEC3);
    primitive.attributes["COLOR_0"] = AddAccessor(welded.colors, TINYGLTF_TYPE_VEC4);
    primitive.attributes["TEXCOORD_0"] = AddAccessor(welded.uvs, TINYGLTF_TYPE_VEC2);
    primitive.indices = AddAccessor(welded.indices, TINYGLTF_TYPE_SCALAR);
    return primitive;
  }

  template <typename Element>
  int AddAccessor(const std::vector<Element>& elements, int type) {
    constexpr bool kIndices = std::is_integral_v<Element>;
    std::vector<unsigned char>& bytes = m_Gltf.buffers[0].data;
    tinygltf::BufferView& view = m_Gltf.bufferViews.emplace_back();
    view.buffer = 0;
    // Elements consist of four-byte numbers, so each view starts on a multiple of four without
    // padding: after three positions the next view begins at byte 36.
    view.byteOffset = bytes.size();
    view.byteLength = elements.size() * sizeof(Element);
    view.target = kIndices ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
    bytes.resize(view.byteOffset + view.byteLength);
    std::memcpy(bytes.data() + view.byteOffset, elements.data(), view.byteLength);

    tinygltf::Accessor& accessor = m_Gltf.accessors.emplace_back();
    accessor.bufferView = m_Gltf.bufferViews.size() - 1;
    accessor.componentType = kIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.count = elements.size();
    accessor.type = type;
    return m_Gltf.accessors.size() - 1;
  }

  /// Only materials in use are written.
  int MaterialIndex(int index) {
    // Maps the blueprint's index to the place in the file. A second use of a material returns here
    // without writing it again.
    const auto [entry, added] = m_Materials.try_emplace(index, m_Gltf.materials.size());
    if (!added) return entry->second;

    const ModelMaterial& source = m_Model.blueprint.materials[index];
    tinygltf::Material& material = m_Gltf.materials.emplace_back();
    material.name = source.name;
    material.alphaMode = source.IsClear() ? "BLEND" : "OPAQUE";
    material.emissiveFactor = Doubles(source.emissive);
    material.pbrMetallicRoughness.baseColorFactor = Doubles(source.color);
    material.pbrMetallicRoughness.metallicFactor = source.metallic;
    material.pbrMetallicRoughness.roughnessFactor = source.roughness;
    if (source.painted) material.pbrMetallicRoughness.baseColorTexture.index = SkinTexture();
    return entry->second;
  }

  int SkinTexture() {
    // All painted materials share this one texture, so its index is 0 whether it was just made or
    // already there.
    if (m_Gltf.textures.empty()) {
      m_Gltf.images.emplace_back().uri = m_SkinUri;
      m_Gltf.textures.emplace_back().source = 0;
    }
    return 0;
  }

  const Model& m_Model;
  std::string m_SkinUri;
  tinygltf::Model m_Gltf;
  std::map<int, int> m_Materials;
};

}  // namespace

std::string EncodeGlb(const Model& model, const std::string& skinUri) {
  const GltfBuilder builder(model, skinUri);
  tinygltf::TinyGLTF writer;
  // Without a picture writer the skin stays a reference.
  writer.SetImageWriter(nullptr, nullptr);
  std::ostringstream bytes;
  // The last two arguments turn off indented JSON and ask for the binary container.
  if (!writer.WriteGltfSceneToStream(&builder.Result(), bytes, false, true)) {
    throw std::runtime_error("cannot encode the model");
  }
  return std::move(bytes).str();
}

}  // namespace zelmar
