#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/List.h"
#include "engine/core/Names.h"
#include "engine/math/Rotation.h"
#include "engine/reflection/Event.h"
#include "engine/reflection/Type.h"
#include "platform/Key.h"

namespace zelmar {

class Curve;
class DataAsset;
class Gradient;
struct Rect;
template <class T>
class TypeInfo;
template <class T>
const Type& TypeOf();

// How each kind of value is read from data, written back and copied. To add a kind that holds no
// references, declare `ReadValue` and `WriteValue` for it beside its class.

void ReadValue(const Value& value, Value& to);
void ReadValue(const Value& value, bool& to);
void ReadValue(const Value& value, int& to);
void ReadValue(const Value& value, std::int64_t& to);
void ReadValue(const Value& value, float& to);
void ReadValue(const Value& value, double& to);
void ReadValue(const Value& value, std::string& to);
/// A single number fills every part of a vector.
void ReadValue(const Value& value, Vec2& to);
void ReadValue(const Value& value, Vec3& to);
void ReadValue(const Value& value, Vec4& to);
/// Euler angles.
void ReadValue(const Value& value, Quat& to);
/// "#RRGGBB", "#RRGGBBAA" or three or four numbers.
void ReadValue(const Value& value, Color& to);
/// Left, bottom, right, top.
void ReadValue(const Value& value, Rect& to);
void ReadValue(const Value& value, Curve& to);
void ReadValue(const Value& value, Gradient& to);

template <class T>
requires std::constructible_from<Value, T> Value WriteValue(const T& from) { return Value(from); }
Value WriteValue(Quat from);
Value WriteValue(const Rect& from);
Value WriteValue(const Curve& from);
Value WriteValue(const Gradient& from);

/// The class that a reference must point at.
struct RefTarget {
  const std::type_info& type;
  bool isAsset;
  bool (*accepts)(Object*);
};

/// The object that a link, a name or a reference stands for; null for `false`. Given a scene object where a
/// component is wanted it finds the component, and the other way round.
Object* ResolveLink(const Value& value, const RefTarget& target, const ReadScope& scope);
int ReadEnumerator(const Value& value, std::span<const std::string_view> names);
void ReadRecord(const Type& type, void* to, const Value& value, const ReadScope& scope);
/// Calls `readItem` for each item of a list, adding the item's position to any error.
void ReadItems(const Value& list, const std::function<void(const Value&)>& readItem);

/// The names data may give an enumeration's values. Keys have more values than a plain enumeration can
/// name, and a list of their own.
template <class E>
std::span<const std::string_view> EnumeratorsOf() {
  return EnumNames<E>();
}
template <>
inline std::span<const std::string_view> EnumeratorsOf<Key>() {
  return KeyNames();
}

template <class T>
concept Record = !std::derived_from<T, Object> && requires(TypeInfo<T> & type) {
  T::Describe(type);
};

template <class T>
struct ValueTraits {
  static void Read(T& to, const Value& value, const ReadScope& scope) {
    if constexpr (Record<T>) {
      ReadRecord(TypeOf<T>(), &to, value, scope);
    } else if constexpr (std::is_enum_v<T>) {
      to = static_cast<T>(ReadEnumerator(value, EnumeratorsOf<T>()));
    } else {
      ReadValue(value, to);
    }
  }

  static Value Write(const T& from) {
    if constexpr (Record<T>) {
      return TypeOf<T>().Write(&from);
    } else if constexpr (std::is_enum_v<T>) {
      const auto names = EnumeratorsOf<T>();
      const auto number = static_cast<std::size_t>(from);
      return number < names.size() && !names[number].empty() ? Value(std::string(names[number]))
                                                             : Value(from);
    } else {
      return WriteValue(from);
    }
  }

  static void Copy(T& to, const T& from, const CopyMap& copies) {
    if constexpr (Record<T>) {
      TypeOf<T>().Copy(&to, &from, copies);
    } else {
      to = from;
    }
  }
};

template <class T>
struct ValueTraits<Ref<T>> {
  static void Read(Ref<T>& to, const Value& value, const ReadScope& scope) {
    const RefTarget target{typeid(T), std::derived_from<T, DataAsset>,
                           [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }};
    to = dynamic_cast<T*>(ResolveLink(value, target, scope));
  }
  static Value Write(const Ref<T>& from) { return from; }
  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
    const auto copy = copies.find(from.GetHandle().Find());
    to = copy == copies.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second));
  }
};

template <class T>
T FromValue(const Value& value, const ReadScope& scope = {}) {
  T result{};
  ValueTraits<T>::Read(result, value, scope);
  return result;
}

template <class T>
Value ToValue(const T& from) {
  return ValueTraits<T>::Write(from);
}

template <class T>
T CopyOf(const T& from, const CopyMap& copies) {
  T result{};
  ValueTraits<T>::Copy(result, from, copies);
  return result;
}

template <class T>
struct ValueTraits<std::vector<T>> {
  static void Read(std::vector<T>& to, const Value& value, const ReadScope& scope) {
    to.clear();
    ReadItems(value, [&](const Value& item) { to.push_back(FromValue<T>(item, scope)); });
  }
  static Value Write(const std::vector<T>& from) {
    Table list;
    for (const T& item : from) list.items.push_back(ToValue(item));
    return list;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
    to.clear();
    for (const T& item : from) to.push_back(CopyOf(item, copies));
  }
};

template <class T>
struct ValueTraits<List<T>> : ValueTraits<std::vector<T>> {};

/// Named entries. Reading adds to those already there.
template <class T, class Less>
struct ValueTraits<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;

  static void Read(Map& to, const Value& value, const ReadScope& scope) {
    if (!value.AsTable().items.empty()) value.ThrowExpected("named entries");
    for (const auto& [name, item] : value.AsTable().fields) {
      try {
        ValueTraits<T>::Read(to[name], item, scope);
      } catch (const DataError& error) {
        throw error.Within(name);
      }
    }
  }
  static Value Write(const Map& from) {
    Table table;
    for (const auto& [name, item] : from) table.fields.emplace_back(name, ToValue(item));
    return table;
  }
  static void Copy(Map& to, const Map& from, const CopyMap& copies) {
    to.clear();
    for (const auto& [name, item] : from) to.emplace(name, CopyOf(item, copies));
  }
};

template <class T>
struct ValueTraits<std::optional<T>> {
  static void Read(std::optional<T>& to, const Value& value, const ReadScope& scope) {
    to = value.IsNil() ? std::nullopt : std::optional(FromValue<T>(value, scope));
  }
  static Value Write(const std::optional<T>& from) { return from ? ToValue(*from) : Value(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
    to = from ? std::optional(CopyOf(*from, copies)) : std::nullopt;
  }
};

/// Only the calls wired in data are reflected, not the listeners added by code.
template <class... Args>
struct ValueTraits<Event<Args...>> {
  static void Read(Event<Args...>& to, const Value& value, const ReadScope& scope) {
    to.Calls().Read(value, scope, sizeof...(Args));
  }
  static Value Write(const Event<Args...>&) { return {}; }
  static void Copy(Event<Args...>& to, const Event<Args...>& from, const CopyMap& copies) {
    to.Calls() = from.Calls().Remapped(copies);
  }
};

}  // namespace zelmar
