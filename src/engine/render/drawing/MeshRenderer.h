#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawing/Drawable.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

namespace zelmar {

class Model;

/// Draws a mesh at its object's pose, each sub-mesh with the material of the same number.
class MeshRenderer : public Drawable {
 public:
  static void Describe(TypeInfo<MeshRenderer>& type);

  /// The first of `materials`.
  Ref<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetSharedMaterial(Ref<Material> material);
  /// A copy that only this renderer uses, made on first use. Assigning another shared material drops it.
  Material& OwnMaterial(int index = 0);
  /// What a sub-mesh is drawn with: the copy if there is one.
  Ref<Material> ShownMaterial(int index = 0) const;

  // "_Color", "_TintColor" and "_Amount" of the first material, as the fields `color`, `tint` and `amount`
  // that data can set and animate. A change goes to the renderer's own copy.

  Color GetColor() const;
  void SetColor(Color color);
  Color Tint() const;
  void SetTint(Color tint);
  float Amount() const;
  void SetAmount(float amount);

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

  Ref<Mesh> mesh;
  List<Ref<Material>> materials;
  /// As a piece of a model, it is drawn only while the model shows this distance level.
  Ref<Model> model;
  int distanceLevel = 0;

 private:
  struct MaterialCopy {
    Ref<Material> original;
    std::unique_ptr<Material> copy;
  };

  /// Zero, or white, where the parameter is unset or there is no material.
  const ShaderParameters& ShownParameters() const;

  std::vector<MaterialCopy> m_Copies;
};

}  // namespace zelmar
