/*
 * Finds the object that a link in data means. `ResolveLink` maps empty values to null, takes a
 * handle's object directly and lets `Follow` choose the lookup for the rest. A path is resolved in
 * two stages: `FindNearest` settles where it starts, and `FindBelow` then walks on one name at a
 * time. Whatever is found passes through `Adapt`, so a link to an object can fill a field that
 * wants one of its components.
 */
#include "engine/data/Links.h"

#include <fmt/core.h>

#include "engine/data/Assets.h"
#include "engine/reflection/ValueTraits.h"
#include "engine/scene/World.h"

namespace zelmar {
namespace {

using Generation = std::vector<Ref<SceneObject>>;

SceneObject* OnlyOneNamed(std::span<const Ref<SceneObject>> objects, std::string_view name) {
  SceneObject* found = nullptr;
  for (const Ref<SceneObject>& object : objects) {
    if (object->Name() != name) continue;
    // Two namesakes are an error, so that a link never depends on the order of the objects.
    if (found)
      throw DataError(fmt::format("\"{}\" could be {} or {}", name, found->Label(), object->Label()));
    found = object.Get();
  }
  return found;
}

SceneObject* Shallowest(Generation generation, std::string_view name) {
  // Goes down a generation at a time, so a match hides namesakes deeper down, and only those at
  // the same depth clash.
  while (!generation.empty()) {
    if (SceneObject* found = OnlyOneNamed(generation, name)) return found;
    for (const Ref<SceneObject>& object : std::exchange(generation, {})) {
      for (int i = 0; i < object->ChildCount(); ++i) generation.push_back(object->Child(i));
    }
  }
  return nullptr;
}

/// Removes the first name from the path and returns it.
std::string_view TakeName(std::string_view& path) {
  const std::string_view name = path.substr(0, path.find('/'));
  // "Lamp/Bulb" gives "Lamp" and leaves "Bulb"; for that last name `min` picks 4 over 5, because
  // there is no slash to remove.
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  return name;
}

SceneObject* FindFirstName(const ReadScope& scope, std::string_view name) {
  // Each step outward searches the whole tree below that ancestor, so an object's own descendants
  // win over its siblings, and those over objects further away.
  for (Ref<SceneObject> around = scope.self; around; around = around->Parent()) {
    if (SceneObject* found = Shallowest({around}, name)) return found;
  }
  return Shallowest({scope.roots.begin(), scope.roots.end()}, name);
}

Object& FindByPath(const ReadScope& scope, const std::string& path) {
  if (scope.self) return FindNearest(scope, path);
  if (const Ref<SceneObject> active = FindObject(path)) return *active;
  const List<Ref<SceneObject>> roots = World::Get().Roots();
  return FindNearest({nullptr, roots}, path);
}

/// Itself, one of its components or its owner: whichever is of the kind wanted.
Object* Adapt(Object& object, const RefTarget& target) {
  if (target.accepts(&object)) return &object;
  if (const auto* component = dynamic_cast<Component*>(&object)) return Adapt(component->Owner(), target);
  if (const auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    for (const auto& component : sceneObject->Components()) {
      if (target.accepts(component.get())) return component.get();
    }
  }
  return nullptr;
}

/// A bare name is that of a file or an asset where the field asks for one, and otherwise a path.
Object& FindByName(const std::string& name, const RefTarget& target, const ReadScope& scope) {
  if (target.isAsset || Assets::IsFileType(target.type)) return Assets::Get().LoadNamed(target.type, name);
  if (!scope.self && target.type == typeid(Object)) {
    if (DataAsset* asset = Assets::Get().FindDataAsset(name)) return *asset;
  }
  return FindByPath(scope, name);
}

Object& Follow(const Value& value, const RefTarget& target, const ReadScope& scope) {
  if (const auto* name = value.If<std::string>()) return FindByName(*name, target, scope);
  const Table* link = value.IfTable();
  const auto narrowed = [link](Object& object) -> Object& {
    return link->type.empty() ? object : *MemberPath::Find(object, link->type + '.').owner;
  };
  // A value that is no table counts as `Plain`, which leads to the error below and keeps `link`
  // from being dereferenced.
  switch (link ? link->kind : Table::Kind::Plain) {
    case Table::Kind::RefLink: return narrowed(FindByPath(scope, link->name));
    case Table::Kind::TemplateLink: return narrowed(*Assets::Template(link->name));
    case Table::Kind::AssetLink: return Assets::Get().LoadNamed(target.type, link->name);
    case Table::Kind::Typed: return Assets::Get().Materialise(*link);
    default: value.ThrowExpected("a link to " + ShortName(target.type));
  }
}

}  // namespace

SceneObject& FindBelow(SceneObject& object, std::string_view path) {
  if (path.empty()) return object;
  const std::string_view name = TakeName(path);
  // A plain name may lie at any depth below the object, not only among its children. ".." at a
  // root gives null and so the error.
  SceneObject* next = name == "."    ? &object
                      : name == ".." ? object.Parent().Get()
                                     : Shallowest(object.Children(), name);
  if (!next) throw DataError(fmt::format("there is no \"{}\" in {}", name, object.Label()));
  return FindBelow(*next, path);
}

SceneObject& FindNearest(const ReadScope& scope, std::string_view path) {
  if (scope.self && path.starts_with('.')) return FindBelow(*scope.self, path);
  const bool fromTop = path.starts_with('/');
  if (fromTop) path.remove_prefix(1);
  const std::string_view name = TakeName(path);
  // After a leading slash only the roots themselves are compared, so "/Room/Door" needs a root
  // called "Room".
  SceneObject* first = fromTop ? OnlyOneNamed(scope.roots, name) : FindFirstName(scope, name);
  if (!first) throw DataError(fmt::format("there is no object \"{}\"", name));
  return FindBelow(*first, path);
}

Object* ResolveLink(const Value& value, const RefTarget& target, const ReadScope& scope) {
  const Handle* handle = value.If<Handle>();
  // Nil, `false` and a handle whose object has gone all mean no object; `true` goes on and fails
  // in `Follow`.
  if (value.IsNil() || (handle && !handle->Find()) || (value.If<bool>() && !value.AsBool())) return nullptr;
  try {
    Object& object = handle ? *handle->Find() : Follow(value, target, scope);
    if (Object* adapted = Adapt(object, target)) return adapted;
    throw DataError(fmt::format("{} neither is nor has a {}", object.Label(), ShortName(target.type)));
  } catch (const DataError& error) {
    const Table* link = value.IfTable();
    // Only a table carries its place in the data; the error for a bare name goes on unchanged.
    if (!link) throw;
    throw error.Within(fmt::format("link to \"{}\"", link->name), link->place);
  }
}

}  // namespace zelmar
