#pragma once

#include <map>

#include "engine/render/cameras/View.h"
#include "engine/render/models/ModelFile.h"
#include "engine/scene/Component.h"

namespace zelmar {

class MeshRenderer;

/// Ties together the renderers that show one model, and picks their distance level by the model's size on
/// screen. `model = "jets/F16"` in an object's description adds it, and a child for each of the file's nodes.
class Model : public Component {
 public:
  using MaterialsByName = std::map<std::string, Ref<Material>>;

  static void Describe(TypeInfo<Model>& type);
  /// The nodes take the object's layer. Throws a `DataError` when the object has a model already.
  static Model& Attach(SceneObject& object, Ref<ModelFile> file);

  /// Replaces a material, by the name that it has in the file, on every node.
  void ReplaceMaterial(const std::string& name, Ref<Material> material);
  /// Puts another picture on the material "Skin".
  void SetSkin(Ref<Texture> skin);
  /// Moves the object and the model's nodes to a layer.
  void SetLayer(int layer);

  /// 0 is the full model. Beyond the last level nothing is drawn.
  int DistanceLevel(const View& view) const;

  /// For each level, the least share of the picture's height at which it is still shown.
  List<float> levelSizes;

 private:
  void AddNode(const ModelFile::Node& node, SceneObject& parent, int level);
  void Measure();
  List<Ref<MeshRenderer>> Renderers() const;
  Ref<Texture> Skin() const;
  MaterialsByName Materials() const;
  void ReplaceMaterials(const MaterialsByName& materials);

  Ref<ModelFile> m_File;
  /// The full model's ball, in the object's own space.
  Vec3 m_Center;
  float m_Diameter = 0;
};

}  // namespace zelmar
