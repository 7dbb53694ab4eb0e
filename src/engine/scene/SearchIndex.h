#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace zelmar {

/// The active objects by name and tag, and their components by type, each in order of creation.
class SearchIndex {
 public:
  void Add(SceneObject& object);
  void Remove(SceneObject& object);
  void Add(Component& component);
  void Remove(Component& component);

  List<Ref<SceneObject>> Named(std::string_view name) const { return Members(m_ByName, name); }
  List<Ref<SceneObject>> Tagged(std::string_view tag) const { return Members(m_ByTag, tag); }
  List<Ref<Component>> OfTypes(bool (*accepts)(Component*)) const;

 private:
  template <class T>
  using BySerial = std::map<std::uint32_t, T*>;
  using ByText = std::map<std::string, BySerial<SceneObject>, std::less<>>;

  static List<Ref<SceneObject>> Members(const ByText& groups, std::string_view key);

  ByText m_ByName;
  ByText m_ByTag;
  std::unordered_map<const Type*, BySerial<Component>> m_ByType;
};

}  // namespace zelmar
