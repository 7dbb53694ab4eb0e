#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace zelmar {

class Texture;
class Value;

/// Values for a shader's uniforms, by name. Floats, vectors and colours are all kept as four numbers.
class ShaderParameters {
 public:
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
  void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVector()); }
  void SetVector(std::string_view name, Vec3 vector) { SetVector(name, Vec4(vector, 0)); }
  void SetVector(std::string_view name, Vec4 vector);
  void SetTexture(std::string_view name, Ref<Texture> texture);
  /// Sets the vector named after the texture: "_MainTexOffset" for "_MainTex".
  void SetTextureOffset(std::string_view textureName, Vec2 offset);

  // Unset parameters read as 0, white and none.

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Ref<Texture> GetTexture(std::string_view name) const;
  Vec2 GetTextureOffset(std::string_view textureName) const;
  /// Null when unset.
  const Vec4* FindVector(std::string_view name) const;

  /// Takes over every parameter that `others` has, and keeps the rest.
  void SetAll(const ShaderParameters& others);

 private:
  friend void ReadValue(const Value& value, ShaderParameters& to);
  friend Value WriteValue(const ShaderParameters& from);

  std::map<std::string, Vec4, std::less<>> m_Vectors;
  std::map<std::string, Ref<Texture>, std::less<>> m_Textures;
};

/// In data: `{ _Gloss = 0.5, _Wind = { 1, 0 }, _Color = "#FF8000", _MainTex = "effects/smoke" }`.
void ReadValue(const Value& value, ShaderParameters& to);
Value WriteValue(const ShaderParameters& from);

/// What a shader gets for a parameter that its material does not set. These outlive scenes.
ShaderParameters& ShaderGlobals();

}  // namespace zelmar
