/*
 * Draws the sub-meshes of a mesh and lets one renderer change its look without touching materials
 * that others share. Setters go through `OwnMaterial`, which clones the shared material on first
 * need, while getters and `Draw` go through `ShownMaterial`, which prefers the clone. A clone is
 * tied to the material it was made from, so replacing that in `materials` is enough to put the
 * clone out of use.
 */
#include "engine/render/drawing/MeshRenderer.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/render/models/Model.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type) {
  type.Order(kEngineOrder)
      .Field("mesh", &MeshRenderer::mesh)
      .Field("materials", &MeshRenderer::materials)
      .Transient("material", &MeshRenderer::SharedMaterial, &MeshRenderer::SetSharedMaterial)
      .Property("color", &MeshRenderer::GetColor, &MeshRenderer::SetColor)
      .Property("tint", &MeshRenderer::Tint, &MeshRenderer::SetTint)
      .Property("amount", &MeshRenderer::Amount, &MeshRenderer::SetAmount)
      .Field("model", &MeshRenderer::model)
      .Field("distanceLevel", &MeshRenderer::distanceLevel);
}

void MeshRenderer::SetSharedMaterial(Ref<Material> material) {
  // Gives the list a first slot to assign to; materials in later slots are left as they are.
  if (materials.empty()) materials.emplace_back();
  materials[0] = material;
}

// Needs a material at `index` to clone. The reference holds until the slot is cloned again or the
// renderer goes.
Material& MeshRenderer::OwnMaterial(int index) {
  const Ref<Material> shared = materials[index];
  m_Copies.resize(materials.size());
  MaterialCopy& own = m_Copies[index];
  // Clones when there is no copy yet or the slot now holds another material; changes made to the
  // old copy are not carried over.
  if (!own.copy || own.original != shared) own = {shared, shared->Clone()};
  return *own.copy;
}

Ref<Material> MeshRenderer::ShownMaterial(int index) const {
  if (!materials.HasIndex(index)) return {};
  // A slot that was resized but not cloned has no original. It can match only an unset material,
  // and the result is null either way.
  const bool hasCopy = index < std::ssize(m_Copies) && m_Copies[index].original == materials[index];
  return hasCopy ? m_Copies[index].copy.get() : materials[index];
}

Color MeshRenderer::GetColor() const { return ShownParameters().GetColor("_Color"); }

void MeshRenderer::SetColor(Color color) {
  // Setting the colour already shown makes no copy, so the renderer goes on sharing its material.
  if (color != GetColor()) OwnMaterial().SetColor("_Color", color);
}

Color MeshRenderer::Tint() const { return ShownParameters().GetColor("_TintColor"); }

void MeshRenderer::SetTint(Color tint) {
  if (tint != Tint()) OwnMaterial().SetColor("_TintColor", tint);
}

float MeshRenderer::Amount() const { return ShownParameters().GetFloat("_Amount"); }

void MeshRenderer::SetAmount(float amount) {
  if (amount != Amount()) OwnMaterial().SetFloat("_Amount", amount);
}

Bounds MeshRenderer::WorldBounds() const {
  // Without a mesh the bounds are empty, which `Frustum::Touches` rejects. `Draw` relies on that
  // when it uses `mesh` unchecked.
  return mesh ? Transformed(mesh->LocalBounds(), Owner().WorldMatrix()) : Bounds();
}

void MeshRenderer::Draw(DrawList& list) {
  // Decided per camera, since the level depends on the view: two cameras may show different levels
  // in one frame.
  if (model && model->DistanceLevel(list.GetView()) != distanceLevel) return;
  const Mat4 matrix = Owner().WorldMatrix();
  // A sub-mesh beyond the end of `materials` gets a null material, and `DrawList::Add` leaves it
  // out.
  for (int i = 0; i < mesh->SubMeshCount(); ++i) list.Add({mesh.Get(), i, ShownMaterial(i).Get(), matrix});
}

const ShaderParameters& MeshRenderer::ShownParameters() const {
  static const ShaderParameters kNone;
  const Ref<Material> material = ShownMaterial();
  return material ? *material : kNone;
}

}  // namespace zelmar
