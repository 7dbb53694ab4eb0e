/*
 * Maintains the tree of scene objects with their order, names, activity and components. An object
 * is owned by one sibling list, its parent's or one of the world's, and moves by being taken out
 * of one and put into another. Activity depends on the parents: RefreshActivity recomputes it down
 * the tree, brings the search index into line and then passes the affected components to
 * World::Refresh. Structural changes also raise a version number on the object and its ancestors.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace zelmar {

void SceneObject::Describe(TypeInfo<SceneObject>& type) {
  type.Property("name", &SceneObject::Name, &SceneObject::SetName)
      .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
      .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
      .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
      .Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
      .Property("rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
      .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
      .Transient("worldPosition", &SceneObject::Position, &SceneObject::SetPosition)
      .Transient("worldRotation", &SceneObject::Rotation, &SceneObject::SetRotation)
      .ReadOnly("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
      .ReadOnly("childCount", &SceneObject::ChildCount)
      .Operation("SetActive", &SceneObject::SetActive)
      .Operation("SetAsFirstSibling", &SceneObject::SetAsFirstSibling)
      .Operation("SetAsLastSibling", &SceneObject::SetAsLastSibling)
      .Operation("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
      .Operation("SendMessage", &SceneObject::SendMessage);
}

void SceneObject::SetName(std::string name) { SetIndexedText(m_Name, std::move(name)); }

void SceneObject::SetTag(std::string tag) { SetIndexedText(m_Tag, std::move(tag)); }

void SceneObject::SetIndexedText(std::string& text, std::string value) {
  if (text == value) return;
  // The index must drop the object while it still has the old text, and take it back with the new.
  // Inactive objects are not in the index, so they just change the text.
  if (m_ActiveInHierarchy) World::Get().Index().Remove(*this);
  text = std::move(value);
  if (m_ActiveInHierarchy) World::Get().Index().Add(*this);
}

// A Handle in a Door under the root Arena gives "/Arena/Door/Handle".
std::string SceneObject::Path() const { return (m_Parent ? ParentObject()->Path() : "") + '/' + m_Name; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
  if (std::exchange(m_Layer, layer) == layer) return;
  // The loop runs over a copy because a watcher may add or remove watchers when called.
  for (PoseWatcher* watcher : std::vector(m_Watchers)) watcher->OnRearranged();
}

void SceneObject::SetActive(bool active) {
  // Below an inactive parent this changes the flag but not the effective activity.
  if (std::exchange(m_Active, active) != active) RefreshActivity();
}

void SceneObject::KeepAcrossScenes() {
  // The mark goes on the root, so a call on a child applies to its whole tree.
  if (IsInScene()) Root().m_Home = Home::AllScenes;
}

SceneObject& SceneObject::Root() const {
  return m_Parent ? ParentObject()->Root() : const_cast<SceneObject&>(*this);
}

void SceneObject::SetParent(Ref<SceneObject> parent, KeepPose keep) {
  // Setting the same parent again returns here and so keeps the place among the siblings.
  if (parent == ParentObject() || m_Ending || IsDestroyed()) return;
  // A cycle would leave the tree owning itself, with no end to the walks up through the parents.
  // IsInside also counts the object itself.
  if (parent && parent->IsInside(*this))
    throw std::invalid_argument(Label() + " cannot be put inside itself");

  // The pose and the home both depend on the old parent and must be read before it changes.
  const Pose worldPose = WorldPose();
  const Home home = Root().m_Home;
  // Holds the only ownership of this object until it is in the new list; the old ancestors'
  // versions are raised here too.
  std::unique_ptr<SceneObject> self = TakeFromSiblings();
  m_Parent = parent.Get();
  m_Home = home;
  // SiblingList chooses by m_Parent and m_Home, so both must be set by now. Without a parent the
  // object becomes a root, detached if its old root was.
  SiblingList().push_back(std::move(self));

  MarkStale();
  if (keep == KeepPose::World) SetWorldPose(worldPose);
  // Descendants have new ancestors as well, so their watchers are told too.
  VisitTree([](SceneObject& object) {
    for (PoseWatcher* watcher : std::vector(object.m_Watchers)) watcher->OnRearranged();
  });
  // Raises the versions of the new ancestors and applies their activity to the moved tree.
  RefreshActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (m_Parent && ParentObject()->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range(fmt::format("{} has no child {}", Label(), index));
  return m_Children[index].get();
}

List<Ref<SceneObject>> SceneObject::Children() const {
  List<Ref<SceneObject>> children;
  children.reserve(m_Children.size());
  for (const auto& child : m_Children) children.emplace_back(child.get());
  return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : m_Children) {
    // For "Door/Handle" this compares "Door" and the recursion looks for "Handle". If one Door has
    // no Handle, the search goes on with the next child of that name.
    if (child->m_Name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    if (const Ref<SceneObject> deeper = child->FindChild(path.substr(slash + 1))) return deeper;
  }
  return {};
}

// Searches depth first, so a match deep inside the first child is found before a direct child
// further on.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : m_Children) {
    if (child->m_Name == name) return child.get();
    if (const Ref<SceneObject> deeper = child->FindDescendant(name)) return deeper;
  }
  return {};
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(PlaceAmongSiblings() - SiblingList().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::unique_ptr<SceneObject> self = TakeFromSiblings();
  Siblings& siblings = SiblingList();
  // The index counts without the object itself: in A, B, C, moving A to 2 leaves B, C and gives B,
  // C, A. Values out of range are clamped to the first or last place.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<Component> SceneObject::AddComponent(const Type& type) {
  // The type test comes first because the static_cast below relies on it.
  std::unique_ptr<Object> created = type.IsA("Component") ? type.Create() : nullptr;
  if (!created) throw DataError(type.Name() + " is not a component that can be added to an object");
  Component& component = *m_Components.emplace_back(static_cast<Component*>(created.release()));
  component.m_Owner = this;
  // On an inactive object the component waits, not yet created, until SpreadActivity reports it as
  // affected. The owner must be set before Refresh, which reads it.
  if (m_ActiveInHierarchy) {
    World::Get().Index().Add(component);
    component.Refresh();
  }
  return component;
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
  for (const auto& component : m_Components) {
    if (component->ReflectedType().IsA(typeName)) return component.get();
  }
  return {};
}

void SceneObject::SendMessage(std::string_view operation) {
  for (const Ref<Component>& component : GetComponents<Component>()) {
    // An earlier receiver may have destroyed this component, in which case its reference is false
    // and it is skipped.
    const OperationInfo* found = component ? component->ReflectedType().FindOperation(operation, 0) : nullptr;
    if (found) Guard(component.Get(), operation, [&] { found->Invoke(*component); });
  }
}

SceneObject::Siblings& SceneObject::SiblingList() const {
  // The home decides for roots alone; below a parent it plays no part in the choice of list.
  if (m_Parent) return ParentObject()->m_Children;
  return m_Home == Home::Detached ? World::Get().m_Detached : World::Get().m_Roots;
}

// From the back, because the objects that come and go are mostly the latest.
SceneObject::Siblings::iterator SceneObject::PlaceAmongSiblings() const {
  Siblings& siblings = SiblingList();
  const auto found =
      std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& o) { return o.get() == this; });
  if (found == siblings.rend()) throw std::logic_error(Label() + " has been destroyed");
  // The base of a reverse iterator lies one past its element: for an element at 3 it is 4, and
  // stepping on once first gives 3.
  return std::next(found).base();
}

std::unique_ptr<SceneObject> SceneObject::TakeFromSiblings() {
  const auto place = PlaceAmongSiblings();
  std::unique_ptr<SceneObject> self = std::move(*place);
  SiblingList().erase(place);
  NoteHierarchyChange();
  return self;
}

void SceneObject::NoteHierarchyChange() {
  // Going up to the root lets an object's own number show changes anywhere below it.
  for (SceneObject* object = this; object; object = object->ParentObject()) ++object->m_HierarchyVersion;
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  // A root has no parent to ask and counts as placed unless it is detached.
  const bool placed = m_Parent ? ParentObject()->m_ActiveInHierarchy : m_Home != Home::Detached;
  const bool active = placed && m_Active && !m_Ending;
  // If nothing changes here, nothing changes further down on this account, so the subtree is
  // skipped.
  if (std::exchange(m_ActiveInHierarchy, active) == active) return;

  SearchIndex& index = World::Get().Index();
  active ? index.Add(*this) : index.Remove(*this);
  for (const auto& component : m_Components) {
    active ? index.Add(*component) : index.Remove(*component);
    // Components are just collected here. Their callbacks may alter the tree, so they must not run
    // during this walk.
    affected.push_back(component.get());
  }
  for (const auto& child : m_Children) child->SpreadActivity(affected);
}

void SceneObject::RefreshActivity() {
  NoteHierarchyChange();
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // By now flags and index agree for the whole subtree, so callbacks see a consistent state.
  World::Refresh(affected);
}

}  // namespace zelmar
