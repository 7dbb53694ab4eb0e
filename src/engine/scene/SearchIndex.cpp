/*
 * Keeps objects grouped by name and tag and components by reflected type, and finds an entry to
 * remove by its present key, so a rename has to remove the object first and add it again
 * afterwards.
 */
#include "engine/scene/SearchIndex.h"

namespace zelmar {
namespace {

template <class Groups, class Key>
void Leave(Groups& groups, const Key& key, const Object& member) {
  const auto group = groups.find(key);
  if (group == groups.end()) return;
  group->second.erase(member.GetHandle().serial);
  // An empty group must not stay, because OfTypes reads the first member of a group unchecked.
  if (group->second.empty()) groups.erase(group);
}

}  // namespace

void SearchIndex::Add(SceneObject& object) {
  m_ByName[object.Name()][object.GetHandle().serial] = &object;
  // Untagged objects are left out, so a search for that tag finds nothing.
  if (!object.HasTag(SceneObject::kUntagged)) m_ByTag[object.Tag()][object.GetHandle().serial] = &object;
}

void SearchIndex::Remove(SceneObject& object) {
  Leave(m_ByName, object.Name(), object);
  Leave(m_ByTag, object.Tag(), object);
}

void SearchIndex::Add(Component& component) {
  m_ByType[&component.ReflectedType()][component.GetHandle().serial] = &component;
}

void SearchIndex::Remove(Component& component) { Leave(m_ByType, &component.ReflectedType(), component); }

List<Ref<Component>> SearchIndex::OfTypes(bool (*accepts)(Component*)) const {
  List<Ref<Component>> found;
  for (const auto& [type, components] : m_ByType) {
    // One member answers for its whole group, as all share one type.
    if (!accepts(components.begin()->second)) continue;
    for (const auto& [serial, component] : components) found.emplace_back(component);
  }
  // The hash map yields the types in no set order.
  std::sort(found.begin(), found.end());
  return found;
}

List<Ref<SceneObject>> SearchIndex::Members(const ByText& groups, std::string_view key) {
  List<Ref<SceneObject>> found;
  const auto group = groups.find(key);
  if (group == groups.end()) return found;
  found.reserve(group->second.size());
  for (const auto& [serial, object] : group->second) found.emplace_back(object);
  return found;
}

}  // namespace zelmar
