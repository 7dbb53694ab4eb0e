/*
 * Holds the run-time description of each class and uses it to read, write, copy and call members
 * by name. A `TypeBuilder` fills the `Type` that `Storage` keeps for a class, and `Register` also
 * enters it by name for `Type::Find`. Fields and operations carry function pointers that do the
 * typed work, so the code here handles only names, counts and errors. `MemberPath` finds which
 * object a "Type.member" refers to.
 */
#include "engine/reflection/Type.h"

#include <map>
#include <typeindex>

#include <fmt/core.h>

#include "engine/core/Names.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

Type& Storage(const std::type_info& info) {
  // A map never moves its entries, which matters because base pointers, the registry and `TypeOf`
  // hold on to their addresses. Being local, it is also ready for calls made during static
  // initialization.
  static std::map<std::type_index, Type> types;
  return types[info];
}

std::map<std::string, const Type*, std::less<>>& Registry() {
  static std::map<std::string, const Type*, std::less<>> types;
  return types;
}

}  // namespace

void FieldInfo::Set(Object& object, const Value& value, const ReadScope& scope) const {
  if (!read) throw DataError(name + " is read-only");
  read(*this, &object, value, scope);
}

Value OperationInfo::Invoke(Object& target, std::span<const Value> arguments) const {
  // `invoke` gets a bare pointer and reads one value for each parameter, so this is the check that
  // keeps it within the span.
  if (arguments.size() < parameters.size()) {
    throw DataError(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
  }
  return invoke(*this, target, arguments.data());
}

const Type* Type::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

const Type& Type::Of(const std::type_info& info) {
  Type& type = Storage(info);
  // Fills in only a missing name, so that one chosen with `SetName` survives.
  if (type.m_Name.empty()) type.m_Name = ShortName(info);
  return type;
}

bool Type::IsA(std::string_view typeName) const {
  return m_Name == typeName || (m_Base && m_Base->IsA(typeName));
}

const FieldInfo* Type::FindField(std::string_view name) const {
  // No walk up the bases is needed, because `Inherit` copies their fields into this list.
  // Operations are not copied, so `FindOperation` does go on to the base.
  for (const FieldInfo& field : m_Fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

const OperationInfo* Type::FindOperation(std::string_view name, int parameterCount) const {
  for (const OperationInfo& operation : m_Operations) {
    // A negative count accepts any number of parameters.
    const bool fits = parameterCount < 0 || std::cmp_equal(operation.parameters.size(), parameterCount);
    if (fits && operation.name == name) return &operation;
  }
  return m_Base ? m_Base->FindOperation(name, parameterCount) : nullptr;
}

std::vector<DataError> Type::Read(void* to, const Table& table, const ReadScope& scope) const {
  std::vector<DataError> errors;
  for (const auto& [name, value] : table.fields) {
    if (!FindField(name))
      errors.emplace_back(fmt::format("{} has no field \"{}\"", m_Name, name), table.place);
  }
  // Only small records read well without names.
  const std::size_t unnamedFields = table.kind == Table::Kind::Plain ? m_Fields.size() : 0;
  // With three fields, a plain table of four items gives one error here, and its first three items
  // are still read below. In a table of another kind, a single item is already an error.
  if (table.items.size() > unnamedFields)
    errors.emplace_back(m_Name + " has a value without a name", table.place);

  for (std::size_t i = 0; i < m_Fields.size(); ++i) {
    const FieldInfo& field = m_Fields[i];
    // Position goes before name: with two items and three fields, the first two fields take the
    // items and the third is looked up by name.
    const Value* value =
        i < std::min(table.items.size(), unnamedFields) ? &table.items[i] : table.Find(field.name);
    if (!value) continue;
    const auto context = [&] { return fmt::format("{}.{}", m_Name, field.name); };
    try {
      // Caught just below, so that this error gains the field's name and the place like the
      // others.
      if (!field.read) throw DataError("is read-only");
      field.read(field, to, *value, scope);
    } catch (const DataError& error) {
      errors.push_back(error.Within(context(), table.place));
    } catch (const std::exception& error) {
      errors.push_back(DataError(error.what()).Within(context(), table.place));
    }
  }
  return errors;
}

Value Type::Write(const void* from) const {
  Table table;
  for (const FieldInfo& field : m_Fields) {
    // Leaves out what copies do not take, such as `Transient` and `ReadOnly` members.
    if (!field.copy) continue;
    if (Value value = field.write(field, from); !value.IsNil())
      table.fields.emplace_back(field.name, std::move(value));
  }
  return table;
}

void Type::Copy(void* to, const void* from, const CopyMap& copies) const {
  for (const FieldInfo& field : m_Fields) {
    if (field.copy) field.copy(field, to, from, copies);
  }
}

TypeBuilder::TypeBuilder(const std::type_info& info, std::unique_ptr<Object> (*create)())
    : m_Type(Storage(info)) {
  // Replaces a name that `Type::Of` may have given earlier. The entry is shared, so building a
  // class twice would list its members twice; the static in `TypeOf` prevents that.
  m_Type.m_Name = ShortName(info);
  m_Type.m_Create = create;
}

void TypeBuilder::Register(const Type& type) {
  const std::string& name = type.Name();
  const auto [entry, added] = Registry().emplace(name, &type);
  // `emplace` keeps an existing entry, so registering the same type again does nothing, and only a
  // different type under that name throws.
  if (entry->second != &type) throw std::logic_error(fmt::format("two types are registered as {}", name));
}

void TypeBuilder::Inherit(const Type& base) {
  m_Type.m_Base = &base;
  // An order of 0 counts as not set: with a base of order 5, 0 becomes 5 while -2 stays.
  if (m_Type.m_Order == 0) m_Type.m_Order = base.m_Order;
  // `BuildType` may inherit the root after `Describe` has listed the fields, so the base's go in
  // at the front. `Read`, `Write` and `Copy` then handle them first. They are copies, so the base
  // must be complete by now.
  m_Type.m_Fields.insert(m_Type.m_Fields.begin(), base.m_Fields.begin(), base.m_Fields.end());
}

void TypeBuilder::Add(const char* name, FieldInfo field) {
  field.name = name;
  m_Type.m_Fields.push_back(std::move(field));
}

void TypeBuilder::Add(const char* name, OperationInfo operation) {
  operation.name = name;
  m_Type.m_Operations.push_back(std::move(operation));
}

MemberPath MemberPath::Find(Object& object, std::string_view path) {
  // Splits at the first dot, so anything after it, further dots included, belongs to the member.
  const std::size_t dot = path.find('.');
  if (dot == path.npos) return {object, std::string(path)};

  const std::string_view typeName = path.substr(0, dot);
  const std::string member(path.substr(dot + 1));
  // The object's own type and its bases are tried before any component.
  if (object.ReflectedType().IsA(typeName)) return {object, member};
  if (const auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    if (const Ref<Component> component = sceneObject->GetComponent(typeName)) return {component, member};
  }
  throw DataError(fmt::format("{} has no {}", object.Label(), typeName));
}

const FieldInfo& MemberPath::Field() const {
  const Type& type = owner->ReflectedType();
  if (const FieldInfo* field = type.FindField(member)) return *field;
  throw DataError(fmt::format("{} has no field \"{}\"", type.Name(), member));
}

}  // namespace zelmar
