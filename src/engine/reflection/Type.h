#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/reflection/Value.h"

namespace zelmar {

class SceneObject;

/// Where a value is being read, which decides what the links in it refer to.
struct ReadScope {
  /// The object that relative paths start from. Without one, paths are looked up in the running scene.
  SceneObject* self = nullptr;
  /// The top objects of the scene or template being built.
  std::span<const Ref<SceneObject>> roots;
};

/// From each object of a tree to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Holds a pointer to a member of any class.
class ErasedMember {
 public:
  ErasedMember() = default;
  template <class Pointer>
  explicit ErasedMember(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof m_Bytes);
    std::memcpy(m_Bytes.data(), &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, m_Bytes.data(), sizeof pointer);
    return pointer;
  }

 private:
  std::array<char, 2 * sizeof(void*)> m_Bytes{};
};

/// A data member, or a getter with an optional setter. The `void*` is the `Object*` or the record.
struct FieldInfo {
  Value Get(const Object& object) const { return write(*this, &object); }
  void Set(Object& object, const Value& value, const ReadScope& scope = {}) const;

  std::string name;
  ErasedMember member, setter;
  Value (*write)(const FieldInfo&, const void* from) = nullptr;
  /// Null for a read-only field.
  void (*read)(const FieldInfo&, void* to, const Value&, const ReadScope&) = nullptr;
  /// Null for a field that copies of a template do not take.
  void (*copy)(const FieldInfo&, void* to, const void* from, const CopyMap&) = nullptr;
  /// Checks a value against the field's type and resolves its links.
  Value (*resolve)(const Value&, const ReadScope&) = nullptr;
};

/// A method that data can call.
struct OperationInfo {
  /// Further arguments are ignored.
  Value Invoke(Object& target, std::span<const Value> arguments = {}) const;

  std::string name;
  ErasedMember method;
  /// For each parameter, checks a value against its type and resolves the value's links.
  std::span<Value (*const)(const Value&, const ReadScope&)> parameters;
  Value (*invoke)(const OperationInfo&, Object&, const Value* arguments) = nullptr;
};

/// What a class has listed about itself in its `Describe`.
class Type {
 public:
  /// A registered type, or null.
  static const Type* Find(std::string_view name);
  /// A class that was never described gets a type with its name and no members.
  static const Type& Of(const std::type_info& info);

  const std::string& Name() const { return m_Name; }
  /// Components of a lower order are created, started and updated first.
  int Order() const { return m_Order; }
  bool IsA(std::string_view typeName) const;

  /// Null for an abstract class.
  std::unique_ptr<Object> Create() const { return m_Create ? m_Create() : nullptr; }

  std::span<const FieldInfo> Fields() const { return m_Fields; }
  const FieldInfo* FindField(std::string_view name) const;
  /// The first listed operation of that name, and of that many parameters when a count is given.
  const OperationInfo* FindOperation(std::string_view name, int parameterCount = -1) const;

  /// Reads the table's fields in the order the type lists them. Unnamed items fill the first fields.
  /// Reads all that it can, and returns what was wrong with the rest.
  std::vector<DataError> Read(void* to, const Table& table, const ReadScope& scope) const;
  Value Write(const void* from) const;
  void Copy(void* to, const void* from, const CopyMap& copies) const;

 private:
  friend class TypeBuilder;

  std::string m_Name;
  int m_Order = 0;
  const Type* m_Base = nullptr;
  std::unique_ptr<Object> (*m_Create)() = nullptr;
  std::vector<FieldInfo> m_Fields;
  std::vector<OperationInfo> m_Operations;
};

/// The part of `TypeInfo` that needs no template.
class TypeBuilder {
 public:
  TypeBuilder(const std::type_info& info, std::unique_ptr<Object> (*create)());

  /// Lets data files name the type.
  static void Register(const Type& type);

  const Type& Result() const { return m_Type; }
  bool HasBase() const { return m_Type.m_Base != nullptr; }
  void Inherit(const Type& base);

 protected:
  void Add(const char* name, FieldInfo field);
  void Add(const char* name, OperationInfo operation);
  void SetName(const char* name) { m_Type.m_Name = name; }
  void SetOrder(int order) { m_Type.m_Order = order; }

 private:
  Type& m_Type;
};

/// A "Type.member" of one object, as events, animations and tools name it. On a scene object the type
/// picks one of its components; without a type the member is the object's own.
struct MemberPath {
  /// Throws a `DataError` when there is no such component.
  static MemberPath Find(Object& object, std::string_view path);

  /// Throws a `DataError` when there is no such field.
  const FieldInfo& Field() const;

  Ref<Object> owner;
  std::string member;
};

}  // namespace zelmar
