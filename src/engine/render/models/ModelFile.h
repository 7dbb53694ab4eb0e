#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

namespace zelmar {

/// The contents of assets/models/NAME.glb in the game's space, shared by every object that shows it.
class ModelFile : public Object {
 public:
  struct Node {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    /// Null for a bare pivot.
    Ref<Mesh> mesh;
    List<Ref<Material>> materials;
    std::vector<Node> children;
  };

  /// Throws a `DataError` when the file is missing or damaged.
  static std::unique_ptr<ModelFile> LoadFile(const std::string& name);

  const std::string& Name() const override { return m_Name; }
  const std::vector<Node>& Roots() const { return m_Roots; }
  /// The material of that name with another picture on it. Throws a `DataError` when there is none.
  Ref<Material> Repainted(const std::string& materialName, Ref<Texture> picture);

 private:
  friend class GltfReader;

  std::string m_Name;
  std::vector<Node> m_Roots;
  std::vector<std::unique_ptr<Mesh>> m_Meshes;
  std::vector<std::unique_ptr<Material>> m_Materials;
  std::map<std::pair<std::string, Ref<Texture>>, std::unique_ptr<Material>> m_Repainted;
};

}  // namespace zelmar
