/*
 * Builds a tree of scene objects from a model file's nodes and later finds its parts again.
 * `Attach` makes one object per node, gives those with a mesh a renderer that points back at the
 * model, then measures the full model. The material functions keep no list: they search the
 * owner's children for renderers pointing at this model, so they follow the scene as it stands.
 * `DistanceLevel` compares the measured ball's size on screen with `levelSizes`.
 */
#include "engine/render/models/Model.h"

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Quality.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

constexpr const char* kSkin = "Skin";
constexpr std::string_view kLevelPrefix = "LOD";
constexpr std::array kUsualLevelSizes = {0.14f, 0.04f};
/// About a pixel.
constexpr float kVanishingSize = 0.001f;

// "LOD2" gives 2. A root without the prefix, or with no number after it, belongs to level 0. Only
// roots are asked; the nodes below take their root's level.
int LevelOf(const ModelFile::Node& root) {
  return root.name.starts_with(kLevelPrefix) ? ParseInt(root.name.substr(kLevelPrefix.size())).value_or(0)
                                             : 0;
}

void Enclose(const ModelFile::Node& node, const Mat4& parent, Bounds& bounds) {
  const Mat4 matrix = parent * PoseMatrix(node.position, node.rotation, node.scale);
  if (node.mesh) {
    for (const Vec3& position : node.mesh->positions) bounds.Include(Vec3(matrix * Vec4(position, 1)));
  }
  for (const ModelFile::Node& child : node.children) Enclose(child, matrix, bounds);
}

}  // namespace

void Model::Describe(TypeInfo<Model>& type) {
  type.Order(kEngineOrder)
      .Field("file", &Model::m_File)
      .Field("center", &Model::m_Center)
      .Field("diameter", &Model::m_Diameter)
      .Field("levelSizes", &Model::levelSizes)
      .Transient("skin", &Model::Skin, &Model::SetSkin)
      .Transient("materials", &Model::Materials, &Model::ReplaceMaterials);
}

Model& Model::Attach(SceneObject& object, Ref<ModelFile> file) {
  if (object.GetComponent<Model>()) throw DataError("the object has a model already");
  Model& model = *object.AddComponent<Model>();
  model.m_File = file;
  for (const ModelFile::Node& root : file->Roots()) model.AddNode(root, object, LevelOf(root));
  model.Measure();
  return model;
}

void Model::ReplaceMaterial(const std::string& name, Ref<Material> material) {
  if (!Materials().contains(name)) throw DataError(fmt::format("the model has no material \"{}\"", name));
  // `materials[i]` belongs to `subMeshes[i]`: the file's reader makes one of each per primitive,
  // in the same order.
  for (const Ref<MeshRenderer>& renderer : Renderers()) {
    for (int i = 0; i < std::ssize(renderer->mesh->subMeshes); ++i) {
      if (renderer->mesh->subMeshes[i].name == name) renderer->materials[i] = material;
    }
  }
}

// The file keeps the repainted material, so models of one file with the same picture share it.
void Model::SetSkin(Ref<Texture> skin) { ReplaceMaterial(kSkin, m_File->Repainted(kSkin, skin)); }

void Model::SetLayer(int layer) {
  Owner().SetLayer(layer);
  // Follows the file's nodes by name instead of moving all children, so other objects hung beneath
  // the model keep their layer. Where a node's object is gone, its branch is skipped.
  const auto moveNode = [layer](const auto& self, const ModelFile::Node& node,
                                const SceneObject& parent) -> void {
    const Ref<SceneObject> object = parent.FindChild(node.name);
    if (!object) return;
    object->SetLayer(layer);
    for (const ModelFile::Node& child : node.children) self(self, child, *object);
  };
  for (const ModelFile::Node& root : m_File->Roots()) moveNode(moveNode, root, Owner());
}

int Model::DistanceLevel(const View& view) const {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  // The largest scale counts, so a model stretched along one axis is not taken for smaller than it
  // is.
  const float diameter = m_Diameter * std::max({scale.x, scale.y, scale.z});
  const float size =
      view.ApparentSize(Owner().ToWorldPoint(m_Center), diameter) * Quality::Current().distanceBias;
  // Needs `levelSizes` in falling order. With 0.14, 0.04 and 0.001, a size of 0.1 gives level 1,
  // and 0.0005 gives 3, beyond the last.
  int level = 0;
  while (level < levelSizes.Count() && size < levelSizes[level]) ++level;
  return level;
}

void Model::AddNode(const ModelFile::Node& node, SceneObject& parent, int level) {
  SceneObject& object =
      parent.IsInScene() ? *Spawn(node.name, parent) : World::Get().CreateDetached(node.name, &parent);
  object.SetLayer(parent.Layer());
  object.SetLocalPosition(node.position);
  object.SetLocalRotation(node.rotation);
  object.SetLocalScale(node.scale);
  if (node.mesh) {
    MeshRenderer& renderer = *object.AddComponent<MeshRenderer>();
    renderer.mesh = node.mesh;
    renderer.materials = node.materials;
    renderer.model = this;
    renderer.distanceLevel = level;
  }
  for (const ModelFile::Node& child : node.children) AddNode(child, object, level);
}

void Model::Measure() {
  Bounds bounds;
  int lastLevel = 0;
  for (const ModelFile::Node& root : m_File->Roots()) {
    if (LevelOf(root) == 0) Enclose(root, Mat4(1), bounds);
    // With the highest level so far as its lower limit, the clamp works as a running maximum,
    // capped at 2. Levels 0 to 2 give the sizes 0.14, 0.04 and 0.001; a file of level 0 alone
    // gives just 0.001.
    lastLevel = Clamp(LevelOf(root), lastLevel, std::size(kUsualLevelSizes));
  }
  m_Center = bounds.Center();
  m_Diameter = Length(bounds.Size());
  levelSizes.assign(kUsualLevelSizes.begin(), kUsualLevelSizes.begin() + lastLevel);
  levelSizes.push_back(kVanishingSize);
}

List<Ref<MeshRenderer>> Model::Renderers() const {
  List<Ref<MeshRenderer>> renderers = Owner().GetComponentsInChildren<MeshRenderer>(Inactive::Include);
  // Leaves out the renderers of other models further down, and those without a mesh, so callers
  // may follow `mesh` unchecked.
  std::erase_if(renderers,
                [this](Ref<MeshRenderer> renderer) { return renderer->model != this || !renderer->mesh; });
  return renderers;
}

Ref<Texture> Model::Skin() const {
  // On this temporary map a missing "Skin" simply becomes an empty entry, and the result is null.
  const Ref<Material> skin = Materials()[kSkin];
  return skin ? skin->GetTexture("_MainTex") : nullptr;
}

Model::MaterialsByName Model::Materials() const {
  MaterialsByName materials;
  for (const Ref<MeshRenderer>& renderer : Renderers()) {
    for (int i = 0; i < std::ssize(renderer->mesh->subMeshes); ++i) {
      // `emplace` keeps the first material found for a name, should renderers differ.
      materials.emplace(renderer->mesh->subMeshes[i].name, renderer->ShownMaterial(i));
    }
  }
  return materials;
}

void Model::ReplaceMaterials(const MaterialsByName& materials) {
  for (const auto& [name, material] : materials) ReplaceMaterial(name, material);
}

}  // namespace zelmar
