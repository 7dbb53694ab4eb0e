#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace zelmar {

template <class T>
const Type& TypeOf();

/// Whether an object that changes parent stays where it is in the world or keeps its local pose.
enum class KeepPose { World, Local };
enum class Inactive { Skip, Include };

/// A node of a scene or template: a name, a tag, a layer, a pose, components and ordered children.
/// `Spawn` and `Instantiate` make one and `Destroy` ends it (World.h).
class SceneObject final : public Object, public Transform {
 public:
  static constexpr std::string_view kUntagged = "Untagged";
  static void Describe(TypeInfo<SceneObject>& type);

  explicit SceneObject(std::string name) : m_Name(std::move(name)) {}

  const std::string& Name() const override { return m_Name; }
  void SetName(std::string name);
  /// The names from the top object down, each after a slash.
  std::string Path() const;
  std::string Label() const override { return '"' + Path() + '"'; }

  const std::string& Tag() const { return m_Tag; }
  bool HasTag(std::string_view tag) const { return m_Tag == tag; }
  void SetTag(std::string tag);
  int Layer() const { return m_Layer; }
  void SetLayer(int layer);

  /// The object's own switch.
  bool IsActive() const { return m_Active; }
  /// Switched on, as are all its ancestors, and in a scene rather than a template.
  bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
  /// The creation, enable and disable calls run before this returns.
  void SetActive(bool active);
  bool IsInScene() const { return Root().m_Home != Home::Detached; }
  /// Spares this object's whole tree when the scene is replaced.
  void KeepAcrossScenes();

  Ref<SceneObject> Parent() const { return ParentObject(); }
  SceneObject& Root() const;
  /// Becomes the parent's last child; without a parent, a top object of the scene.
  void SetParent(Ref<SceneObject> parent, KeepPose keep = KeepPose::World);
  /// True for the object itself too.
  bool IsInside(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  /// Throws for a bad index.
  Ref<SceneObject> Child(int index) const;
  /// A snapshot, safe to walk while children come and go.
  List<Ref<SceneObject>> Children() const;
  /// A child by name, or a deeper one by a path such as "Wing/Pylon"; active or not.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first object of that name anywhere below this one; active or not.
  Ref<SceneObject> FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Changes whenever anything in this object's tree is added, removed, reordered, or switched on or off.
  std::uint32_t HierarchyVersion() const { return m_HierarchyVersion; }

  /// On an active object the new component is created and enabled before this returns.
  /// Needs "engine/reflection/TypeInfo.h".
  template <std::derived_from<Component> T>
  Ref<T> AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()).Get());
  }
  Ref<Component> AddComponent(const Type& type);
  std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

  // In these searches `T` is a component class or an interface that components implement. The searches
  // of children and parents begin with the object itself, whether or not it is active.

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : m_Components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  Ref<Component> GetComponent(std::string_view typeName) const;

  template <class T>
  List<Ref<T>> GetComponents() const {
    List<Ref<T>> found;
    AppendComponents(found);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInParents() const {
    const Ref<T> own = GetComponent<T>();
    return own || !m_Parent ? own : ParentObject()->GetComponentInParents<T>();
  }

  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child) {
      if ((*child)->m_Active || inactive == Inactive::Include)
        found = (*child)->GetComponentInChildren<T>(inactive);
    }
    return found;
  }

  template <class T>
  List<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    List<Ref<T>> found;
    VisitTree([&found](const SceneObject& object) { object.AppendComponents(found); }, inactive);
    return found;
  }

  /// Visits this object and then its descendants, depth first. The visitor must not change the tree.
  template <class Visitor>
  void VisitTree(Visitor&& visit, Inactive inactive = Inactive::Include) const {
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : m_Children) {
      if (child->m_Active || inactive == Inactive::Include) child->VisitTree(visit, inactive);
    }
  }

  /// Calls the parameterless operation of that name on every component that has one.
  void SendMessage(std::string_view operation);

 private:
  friend class Component;
  friend class Transform;
  friend class World;
  using Siblings = std::vector<std::unique_ptr<SceneObject>>;

  /// Where a top object lives. The others live wherever their parent does.
  enum class Home : std::uint8_t { Detached, Scene, AllScenes };

  template <class T>
  void AppendComponents(List<Ref<T>>& found) const {
    for (const auto& component : m_Components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  SceneObject* ParentObject() const { return static_cast<SceneObject*>(m_Parent); }
  Siblings& SiblingList() const;
  Siblings::iterator PlaceAmongSiblings() const;
  std::unique_ptr<SceneObject> TakeFromSiblings();
  void NoteHierarchyChange();
  /// Brings the tree's active flags up to date and gathers the components that are affected.
  void SpreadActivity(std::vector<Component*>& affected);
  void RefreshActivity();
  void SetIndexedText(std::string& text, std::string value);

  std::string m_Name;
  std::string m_Tag{kUntagged};
  int m_Layer = 0;
  std::uint32_t m_HierarchyVersion = 0;
  Home m_Home = Home::Detached;
  bool m_Active = true;
  bool m_ActiveInHierarchy = false;
  bool m_Ending = false;
  Siblings m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace zelmar
