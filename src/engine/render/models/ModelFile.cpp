/*
 * Turns a binary glTF file into materials, meshes and a tree of nodes, mirrored into the engine's
 * space. `LoadFile` finds the file and runs a short-lived `GltfReader`, whose errors it passes on
 * as a `DataError`. The reader must go from materials to meshes to nodes, since sub-meshes are
 * named after materials and nodes refer to both. The `ModelFile` owns the meshes and materials,
 * and its nodes only refer to them. `Repainted` later adds changed copies of materials, which it
 * also keeps.
 */
#include "engine/render/models/ModelFile.h"

#include <cstring>

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/data/Assets.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {
namespace {

constexpr int kDeepestNode = 64;

/// glTF is right-handed.
constexpr Vec3 kMirror(-1, 1, 1);

// Numbers that the file leaves out keep the fallback's value, so an empty list gives the whole
// fallback.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
  for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) fallback[i] = static_cast<float>(numbers[i]);
  return fallback;
}

// Copied byte by byte, as the number may lie at an address not aligned for its type. A normalised
// number becomes a share of its type's largest value: a byte of 51 gives 0.2.
template <class T>
double ReadNumber(const unsigned char* bytes, bool normalised) {
  T number;
  std::memcpy(&number, bytes, sizeof number);
  return normalised ? static_cast<double>(number) / std::numeric_limits<T>::max() : number;
}

// Signed whole numbers are not supported and end in the exception.
double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    default: throw std::runtime_error("it has numbers of an unknown kind");
  }
}

tinygltf::Model Parse(const std::filesystem::path& file) {
  tinygltf::TinyGLTF parser;
  // Pictures are textures of their own, decoded when first drawn.
  parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*,
                           int, void*) { return true; },
                        nullptr);
  tinygltf::Model gltf;
  std::string error;
  // Only the first line of the parser's report is passed on; a report without a line break stays
  // whole.
  if (!parser.LoadBinaryFromFile(&gltf, &error, nullptr, file))
    throw std::runtime_error(error.substr(0, error.find('\n')));
  return gltf;
}

}  // namespace

/// Fills a `ModelFile` from glTF.
class GltfReader {
 public:
  // Parsing happens here, so a damaged file already throws from the constructor, which `LoadFile`
  // therefore calls inside its `try`.
  GltfReader(const std::filesystem::path& file, ModelFile& model)
      : m_Gltf(Parse(file)), m_Folder(file.parent_path()), m_Model(model) {}

  void Read() {
    for (const tinygltf::Material& material : m_Gltf.materials)
      m_Model.m_Materials.push_back(ReadMaterial(material));
    // The stand-by for primitives without a material. It must come last, both because `MaterialOf`
    // takes it from the back and because the file's own indices would shift otherwise.
    m_Model.m_Materials.push_back(std::make_unique<Material>("lit"));
    for (const tinygltf::Mesh& mesh : m_Gltf.meshes) m_Model.m_Meshes.push_back(ReadMesh(mesh));
    // The parser gives -1 when the file names no default scene; the first is taken then. A file
    // without scenes throws.
    for (const int root : m_Gltf.scenes.at(std::max(m_Gltf.defaultScene, 0)).nodes) {
      m_Model.m_Roots.push_back(ReadNode(m_Gltf.nodes.at(root), 0));
    }
  }

 private:
  std::unique_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    auto material = std::make_unique<Material>(Assets::Load<Shader>("lit"), source.name);
    material->blend = source.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
    material->cull = source.doubleSided ? Cull::None : Cull::Back;
    material->SetVector("_Color", ToVector(surface.baseColorFactor, Vec4(1)));
    material->SetVector("_Emission", ToVector(source.emissiveFactor, Vec4(0)));
    material->SetFloat("_Metallic", static_cast<float>(surface.metallicFactor));
    material->SetFloat("_Roughness", static_cast<float>(surface.roughnessFactor));
    if (surface.baseColorTexture.index >= 0)
      material->SetTexture("_MainTex", FindTexture(surface.baseColorTexture.index));
    return material;
  }

  Ref<Texture> FindTexture(int index) const {
    const std::string& uri = m_Gltf.images.at(m_Gltf.textures.at(index).source).uri;
    // The picture's path is relative to the model's folder, while assets are named from the
    // pictures folder without an extension. From the models folder, "../pictures/jets/Grey.png"
    // becomes "jets/Grey".
    const std::filesystem::path file = (m_Folder / uri).lexically_normal().replace_extension();
    return Assets::Load<Texture>(file.lexically_relative(Assets::BakedFolder() / "pictures").string());
  }

  std::unique_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source) const {
    auto mesh = std::make_unique<Mesh>(source.name);
    for (const tinygltf::Primitive& primitive : source.primitives) {
      // Taken before the vertices are added: each primitive counts its indices from 0, but all
      // share one list. After a primitive of 24 vertices, the next one's index 0 means 24.
      const auto firstVertex = static_cast<Mesh::Index>(mesh->VertexCount());
      AddVertices(primitive, *mesh);
      AddTriangles(primitive, firstVertex, *mesh);
      mesh->EndSubMesh(MaterialOf(primitive).Name());
    }
    // If any primitive came without normals the counts differ, and the whole mesh gets new ones.
    if (mesh->normals.size() != mesh->positions.size()) mesh->RecalculateNormals();
    // A model's meshes stay as read for the run: room left by growing the lists would stay with them.
    mesh->positions.shrink_to_fit();
    mesh->normals.shrink_to_fit();
    mesh->colors.shrink_to_fit();
    mesh->uvs.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    mesh->Commit();
    return mesh;
  }

  void AddVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
    const auto attribute = [&](const char* name) {
      const auto found = primitive.attributes.find(name);
      return found == primitive.attributes.end() ? std::vector<Vec4>() : ReadAccessor(found->second);
    };
    for (const Vec4& position : attribute("POSITION")) mesh.positions.push_back(Vec3(position) * kMirror);
    for (const Vec4& normal : attribute("NORMAL")) mesh.normals.push_back(Vec3(normal) * kMirror);
    for (const Vec4& color : attribute("COLOR_0")) mesh.colors.push_back(Color::FromVector(color));
    // glTF measures v from the top of the picture, the engine from the bottom.
    for (const Vec4& uv : attribute("TEXCOORD_0")) mesh.uvs.emplace_back(uv.x, 1 - uv.y);
    // Filled up after each primitive, so that the next one's colours and coordinates start level
    // with its positions. Normals are not filled up, which is how `ReadMesh` notices that some are
    // missing.
    mesh.colors.resize(mesh.positions.size());
    mesh.uvs.resize(mesh.positions.size());
  }

  void AddTriangles(const tinygltf::Primitive& primitive, Mesh::Index firstVertex, Mesh& mesh) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0) {
      throw std::runtime_error("it has a mesh that is not made of indexed triangles");
    }
    const std::vector<Vec4> indices = ReadAccessor(primitive.indices);
    const auto at = [&](std::size_t i) {
      return firstVertex + static_cast<Mesh::Index>(ToInt(indices[i].x));
    };
    // Mirroring turns a triangle's winding round, so the last two corners change places to keep
    // its front in front: 0, 1, 2 becomes 0, 2, 1.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) mesh.AddTriangle(at(i), at(i + 2), at(i + 1));
  }

  /// Parts that the elements lack are 1.
  std::vector<Vec4> ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = m_Gltf.accessors.at(index);
    const tinygltf::BufferView& view = m_Gltf.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = m_Gltf.buffers.at(view.buffer).data;
    const int parts = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
    const int partBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);

    std::vector<Vec4> elements;
    // The stride steps over whatever is interleaved with the elements. Offsets of 100 and 12 with
    // a stride of 32 read at 112, 144, 176 and so on.
    for (std::size_t at = view.byteOffset + accessor.byteOffset; elements.size() < accessor.count;
         at += stride) {
      // The offset is compared by itself first, as a huge one could make the sum wrap round and
      // seem to fit.
      if (stride <= 0 || at > bytes.size() || at + parts * partBytes > bytes.size()) {
        throw std::runtime_error("it is cut short");
      }
      // Starting from 1 gives a colour of three parts a full alpha.
      Vec4& element = elements.emplace_back(1);
      for (int i = 0; i < parts; ++i)
        element[i] = static_cast<float>(ReadComponent(&bytes[at + i * partBytes], accessor));
    }
    return elements;
  }

  Material& MaterialOf(const tinygltf::Primitive& primitive) const {
    return primitive.material < 0 ? *m_Model.m_Materials.back() : *m_Model.m_Materials.at(primitive.material);
  }

  ModelFile::Node ReadNode(const tinygltf::Node& source, int depth) const {
    // Roots have depth 0, so 64 levels below them are allowed. Without a limit, a node among its
    // own descendants would recurse without end.
    if (depth > kDeepestNode) throw std::runtime_error("its nodes go round in a circle");
    // A `Node` holds only position, rotation and scale, so a matrix has nowhere to go.
    if (!source.matrix.empty()) throw std::runtime_error("it poses a node by a matrix");
    // glTF stores x, y, z, w, whereas `Quat` takes w first. Mirroring along x reverses turns about
    // y and z but not about x: a quarter turn about y comes out as a quarter turn the other way.
    const Vec4 turn = ToVector(source.rotation, {0, 0, 0, 1});
    ModelFile::Node node{.name = source.name,
                         .position = Vec3(ToVector(source.translation, Vec4(0))) * kMirror,
                         .rotation = Quat(turn.w, turn.x, -turn.y, -turn.z),
                         .scale = Vec3(ToVector(source.scale, Vec4(1)))};
    if (source.mesh >= 0) {
      // `at` rejects a wrong index here, and there is one mesh per glTF mesh, so the unchecked
      // access below is in range.
      node.mesh = m_Model.m_Meshes.at(source.mesh).get();
      for (const auto& primitive : m_Gltf.meshes[source.mesh].primitives)
        node.materials.emplace_back(MaterialOf(primitive));
    }
    for (const int child : source.children)
      node.children.push_back(ReadNode(m_Gltf.nodes.at(child), depth + 1));
    return node;
  }

  tinygltf::Model m_Gltf;
  std::filesystem::path m_Folder;
  ModelFile& m_Model;
};

std::unique_ptr<ModelFile> ModelFile::LoadFile(const std::string& name) {
  const std::filesystem::path file = Assets::BakedFolder() / "models" / (name + ".glb");
  if (!std::filesystem::exists(file)) throw DataError(fmt::format("there is no model \"{}\"", name));
  auto model = std::make_unique<ModelFile>();
  model->m_Name = name;
  try {
    // The reader is a temporary, so the parsed file and its buffers are freed as soon as the model
    // is filled.
    GltfReader(file, *model).Read();
  } catch (const std::exception& error) {
    throw DataError(fmt::format("the model {} cannot be read: {}", file.string(), error.what()));
  }
  return model;
}

Ref<Material> ModelFile::Repainted(const std::string& materialName, Ref<Texture> picture) {
  // The entry is made before the search. If no material matches it stays null, and a later call
  // searches again.
  std::unique_ptr<Material>& repainted = m_Repainted[{materialName, picture}];
  if (repainted) return repainted.get();
  for (const auto& material : m_Materials) {
    if (material->Name() != materialName) continue;
    // Works on a copy, so objects showing the file's own material keep their picture.
    repainted = material->Clone();
    repainted->SetTexture("_MainTex", picture);
    return repainted.get();
  }
  throw DataError(fmt::format("the model \"{}\" has no material \"{}\"", m_Name, materialName));
}

}  // namespace zelmar
