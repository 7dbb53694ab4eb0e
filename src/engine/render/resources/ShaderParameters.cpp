/*
 * Stores shader parameters in two maps, one of four-component vectors and one of textures, and
 * converts them to and from data. Every numeric setter ends in SetVector, so the kind of a value
 * is not remembered. Reading picks the kind from the form of the value, and a texture's offset is
 * an ordinary vector under a derived name.
 */
#include "engine/render/resources/ShaderParameters.h"

#include "engine/core/RunWide.h"
#include "engine/reflection/ValueTraits.h"
#include "engine/render/resources/Texture.h"

namespace zelmar {
namespace {

RunWide<ShaderParameters> globals;

/// Makes no string for a name that is there already.
template <class Map>
auto& Entry(Map& map, std::string_view name) {
  // The maps compare with std::less<>, which lets find take a string_view directly.
  const auto known = map.find(name);
  return known != map.end() ? known->second : map[std::string(name)];
}

std::string OffsetName(std::string_view textureName) { return std::string(textureName) + "Offset"; }

// The order of the tests matters: text that starts with '#' is a colour, and other text falls
// through to the last branch as the name of a texture.
void ReadParameter(const std::string& name, const Value& value, ShaderParameters& to) {
  const std::string* text = value.If<std::string>();
  const Table* table = value.IfTable();
  if (value.IsNumber()) {
    to.SetFloat(name, value.AsFloat());
  } else if (text && text->starts_with('#')) {
    to.SetColor(name, FromValue<Color>(value));
  } else if (value.If<Value::Numbers>() || (table && table->kind == Table::Kind::Plain)) {
    const auto [numbers, count] = value.AsNumbers();
    // Three numbers get a fourth of 1, so { 1, 2, 3 } becomes (1, 2, 3, 1), whereas SetVector with
    // a Vec3 adds 0.
    to.SetVector(name, count == 3 ? Vec4(Vec3(numbers), 1) : numbers);
  } else {
    to.SetTexture(name, FromValue<Ref<Texture>>(value));
  }
}

}  // namespace

void ShaderParameters::SetVector(std::string_view name, Vec4 vector) { Entry(m_Vectors, name) = vector; }

void ShaderParameters::SetTexture(std::string_view name, Ref<Texture> texture) {
  Entry(m_Textures, name) = texture;
}

void ShaderParameters::SetTextureOffset(std::string_view textureName, Vec2 offset) {
  SetVector(OffsetName(textureName), Vec4(offset, 0, 0));
}

Color ShaderParameters::GetColor(std::string_view name) const {
  const Vec4* vector = FindVector(name);
  return vector ? Color::FromVector(*vector) : kWhite;
}

Vec4 ShaderParameters::GetVector(std::string_view name) const {
  const Vec4* vector = FindVector(name);
  return vector ? *vector : Vec4(0);
}

Ref<Texture> ShaderParameters::GetTexture(std::string_view name) const {
  const auto found = m_Textures.find(name);
  return found == m_Textures.end() ? Ref<Texture>() : found->second;
}

Vec2 ShaderParameters::GetTextureOffset(std::string_view textureName) const {
  return Vec2(GetVector(OffsetName(textureName)));
}

// Tells an unset parameter from one set to zero, which GetVector cannot. The pointer leads into
// the map, so setting other names leaves it valid and setting this name changes what it points to.
const Vec4* ShaderParameters::FindVector(std::string_view name) const {
  const auto found = m_Vectors.find(name);
  return found == m_Vectors.end() ? nullptr : &found->second;
}

void ShaderParameters::SetAll(const ShaderParameters& others) {
  for (const auto& [name, vector] : others.m_Vectors) m_Vectors[name] = vector;
  for (const auto& [name, texture] : others.m_Textures) m_Textures[name] = texture;
}

// Adds to what is already there, without clearing it first. When one parameter fails, those read
// before it stay set.
void ReadValue(const Value& value, ShaderParameters& to) {
  if (!value.AsTable().items.empty()) value.ThrowExpected("named parameters");
  for (const auto& [name, item] : value.AsTable().fields) {
    try {
      ReadParameter(name, item, to);
    } catch (const DataError& error) {
      throw error.Within(name);
    }
  }
}

// A float of 0.5 is written as the vector (0.5, 0.5, 0.5, 0.5), and a colour as its four numbers;
// both read back as equal vectors.
Value WriteValue(const ShaderParameters& from) {
  Table table;
  for (const auto& [name, vector] : from.m_Vectors) table.fields.emplace_back(name, vector);
  for (const auto& [name, texture] : from.m_Textures) table.fields.emplace_back(name, texture);
  return table;
}

ShaderParameters& ShaderGlobals() { return *globals; }

}  // namespace zelmar
