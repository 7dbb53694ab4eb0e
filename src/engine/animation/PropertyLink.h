#pragma once

#include <string_view>

#include "engine/reflection/Type.h"

namespace zelmar {

/// A reflected field as something to animate: "scale", "Image.color", or one part of it, "position.y".
class PropertyLink {
 public:
  PropertyLink() = default;
  /// Throws a `DataError` when the object has no such field.
  PropertyLink(Object& object, std::string_view path);

  Ref<Object> Owner() const { return m_Owner; }
  Vec4 Get() const;
  void Set(Vec4 numbers) const;
  /// For what cannot be blended: flags, texts, pictures.
  void SetValue(const Value& value) const { m_Field->Set(*m_Owner, value); }

 private:
  static constexpr int kWhole = -1;

  Ref<Object> m_Owner;
  const FieldInfo* m_Field = nullptr;
  int m_Part = kWhole;
};

}  // namespace zelmar
