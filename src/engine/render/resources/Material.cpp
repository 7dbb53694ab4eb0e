/*
 * Describes a material's settings for reflection and copies materials by that same description. A
 * new setting must therefore be listed in `Describe`, or `CopyFrom`, and with it `Clone` and
 * `SetBase`, will not carry it over.
 */
#include "engine/render/resources/Material.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {

void Material::Describe(TypeInfo<Material>& type) {
  type.Transient("base", &Material::Base, &Material::SetBase)
      .Field("shader", &Material::shader)
      .Field("blend", &Material::blend)
      .Field("cull", &Material::cull)
      .Field("depthTest", &Material::depthTest)
      .Field("depthWrite", &Material::depthWrite)
      .Field("queue", &Material::queue)
      .Field("clampTextures", &Material::clampTextures)
      .Property("parameters", &Material::Parameters, &Material::SetAll);
}

Material::Material(Ref<Shader> shader, std::string name) : shader(shader), m_OwnName(std::move(name)) {}

Material::Material(const std::string& shaderName, Blend blend)
    : shader(Assets::Load<Shader>(shaderName)), blend(blend), m_OwnName(shaderName) {}

void Material::CopyFrom(const Material& original) {
  // Clearing the parameters below would otherwise wipe the very values to be copied.
  if (&original == this) return;
  ShaderParameters::operator=({});
  TypeOf<Material>().Copy(static_cast<Object*>(this), static_cast<const Object*>(&original), {});
}

std::unique_ptr<Material> Material::Clone() const {
  auto copy = std::make_unique<Material>(shader, Name());
  copy->CopyFrom(*this);
  return copy;
}

// Copies the base's values once, over any set before; later changes to the base do not follow. A
// null base leaves the values alone.
void Material::SetBase(Ref<Material> base) {
  m_Base = base;
  if (base) CopyFrom(*base);
}

}  // namespace zelmar
