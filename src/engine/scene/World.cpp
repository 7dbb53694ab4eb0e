/*
 * Builds object trees outside the scene, moves them in, makes the components' calls and takes the
 * trees apart again. Place and DestroyTrees settle the activity of a whole batch before Refresh
 * lets component code run, because that code may spawn, destroy or search. A running component
 * waits in m_Unstarted until RunStarts, and then sits in the rosters of its phases. What is
 * destroyed moves to m_Remains and is freed in EndFrame, so raw pointers held during a pass stay
 * valid.
 */
#include "engine/scene/World.h"

#include "engine/core/Guard.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Scheduler.h"

namespace zelmar {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

/// Objects that spawn others as they are destroyed get this many rounds to finish.
constexpr int kMostClearingRounds = 8;

template <class Pointer>
void SortByOrder(std::vector<Pointer>& components) {
  const auto earlier = [](const Pointer& a, const Pointer& b) {
    return a->ReflectedType().Order() < b->ReflectedType().Order();
  };
  // Equal orders keep the sequence in which they were gathered; a list already in order is spared
  // the sort.
  if (!std::is_sorted(components.begin(), components.end(), earlier)) {
    std::stable_sort(components.begin(), components.end(), earlier);
  }
}

template <class Call>
void TellAll(const char* activity, Call call) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    // The list is a snapshot, and an earlier call may have destroyed this component.
    if (component) Guard(component.Get(), activity, [&] { call(*component); });
  }
}

Ref<SceneObject> PlaceUnder(Ref<SceneObject> object, Ref<SceneObject> parent, KeepPose keep) {
  if (parent) {
    object->SetParent(parent, keep);
  } else {
    World::Get().Place({&object, 1});
  }
  return object;
}

SceneObject& NamedCopy(const SceneObject& original) {
  SceneObject& copy = World::Get().CopyDetached(original);
  copy.SetName(original.Name() + std::string(kCopySuffix));
  return copy;
}

}  // namespace

SceneObject& World::CreateDetached(std::string name, SceneObject* parent) {
  SceneObject& object = *(parent ? parent->m_Children : m_Detached)
                             .emplace_back(std::make_unique<SceneObject>(std::move(name)));
  object.m_Parent = parent;
  // The world pose has not been worked out yet, so the first read must do it.
  object.m_Stale = true;
  return object;
}

SceneObject& World::CopyDetached(const SceneObject& original) {
  std::vector<std::pair<const Object*, Object*>> pairs;
  // The whole shape comes first, so that every pair is known when fields are copied and a
  // reference to an object further down the tree still finds its copy.
  SceneObject& copy = CopyShape(original, nullptr, pairs);
  const CopyMap copies(pairs.begin(), pairs.end());
  for (const auto& [from, to] : pairs) from->ReflectedType().Copy(to, from, copies);
  return copy;
}

SceneObject& World::CopyShape(const SceneObject& original, SceneObject* parent,
                              std::vector<std::pair<const Object*, Object*>>& pairs) {
  SceneObject& copy = CreateDetached({}, parent);
  pairs.emplace_back(&original, &copy);
  for (const auto& component : original.m_Components) {
    // The copy is detached and so not active, which means the component is added here without
    // being created or enabled.
    pairs.emplace_back(component.get(), copy.AddComponent(component->ReflectedType()).Get());
  }
  for (const auto& child : original.m_Children) CopyShape(*child, &copy, pairs);
  return copy;
}

void World::Place(std::span<const Ref<SceneObject>> roots) {
  std::vector<Component*> affected;
  for (const Ref<SceneObject>& root : roots) {
    m_Roots.push_back(root->TakeFromSiblings());
    root->m_Home = SceneObject::Home::Scene;
    // Needs m_Home set first, since activity depends on being in a scene. The components of all
    // roots are gathered into one list, so Refresh orders them across roots.
    root->SpreadActivity(affected);
  }
  Refresh(affected);
}

List<Ref<SceneObject>> World::Roots() const {
  List<Ref<SceneObject>> roots;
  for (const auto& root : m_Roots) roots.emplace_back(root.get());
  return roots;
}

void World::DestroyTrees(std::span<const Ref<SceneObject>> trees) {
  std::vector<Ref<SceneObject>> ending;
  std::vector<Component*> components;
  for (const Ref<SceneObject>& tree : trees) {
    // Stops a second request for the same tree, whether it is listed twice or asked for again by a
    // call made during its destruction.
    if (!tree || std::exchange(tree->m_Ending, true)) continue;
    ending.push_back(tree);
    tree->SpreadActivity(components);
  }
  Refresh(components);

  // The disabling calls may have added or destroyed components, even whole trees, so the list is
  // gathered afresh.
  components.clear();
  for (const Ref<SceneObject>& tree : ending) {
    if (!tree) continue;
    tree->VisitTree([&components](SceneObject& object) {
      for (const auto& component : object.m_Components) components.push_back(component.get());
    });
  }
  for (Component* component : components) component->End();

  for (auto tree = ending.rbegin(); tree != ending.rend(); ++tree) {
    // With Wing inside Fighter and the list {Wing, Fighter}, Fighter goes first and retires Wing
    // along with itself, so Wing's reference is false by now.
    if (!*tree) continue;
    m_Remains.push_back((*tree)->TakeFromSiblings());
    (*tree)->VisitTree([](SceneObject& object) {
      for (const auto& component : object.m_Components) component->Retire();
      object.Retire();
    });
  }
}

void World::DestroyComponent(Component& component) {
  if (component.m_Life == Component::Life::Ending) return;
  component.End();
  // End runs the component's own code, which may have destroyed the whole object and this
  // component with it.
  if (component.IsDestroyed()) return;

  m_Index.Remove(component);
  component.Retire();
  auto& siblings = component.Owner().m_Components;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &component; });
  m_Remains.push_back(std::move(*place));
  siblings.erase(place);
}

void World::Clear(bool everything) {
  // Destruction calls may spawn new top objects, so each round looks at the roots again. Whatever
  // is left after the last round stays in the scene.
  for (int round = 0; round < kMostClearingRounds; ++round) {
    List<Ref<SceneObject>> leaving = Roots();
    if (!everything)
      std::erase_if(leaving, [](auto& root) { return root->m_Home == SceneObject::Home::AllScenes; });
    if (leaving.empty()) return;
    DestroyTrees(leaving);
  }
}

void World::RunStarts() {
  while (!m_Unstarted.empty()) {
    // Components enabled by an OnStart land in the emptied list and are started by the next turn
    // of this loop, within the same call.
    std::vector<Ref<Component>> batch = std::exchange(m_Unstarted, {});
    // Sorting dereferences the entries, so dead references must go first.
    std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
    SortByOrder(batch);
    for (const Ref<Component>& component : batch) {
      // An earlier OnStart may have destroyed or disabled this one; if disabled, it leaves the
      // batch unstarted and has to be enlisted again. One enabled twice before its start is listed
      // twice, and m_Started stops the second entry.
      if (!component || !component->m_Running || std::exchange(component->m_Started, true)) continue;
      // Comes before OnStart, so that a component which disables itself there can be taken off the
      // rosters again.
      Enlist(*component);
      component->Run(&Component::OnStart, "OnStart");
    }
  }
}

void World::Run(Phase phase) {
  // Indexed by Phase, so both arrays must follow the order of that enum.
  static constexpr std::array kCalls{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
  static constexpr std::array kNames{"OnPhysicsStep", "OnFrame", "OnLateFrame"};
  const int index = static_cast<int>(phase);

  RunStarts();
  // Lower orders run first. The components are walked by index because one that joins meanwhile
  // may reallocate the vector.
  for (auto& [order, roster] : m_Rosters[index]) {
    // Whoever joins during the phase waits for the next one.
    for (std::size_t i = 0, count = roster.components.size(); i < count; ++i) {
      if (Component* component = roster.components[i]) component->Run(kCalls[index], kNames[index]);
    }
    // Has to wait for the loop above, which would skip components if places shifted under it.
    if (roster.hasHoles) Compact(roster, phase);
  }
}

void World::TellFocus(bool focused) {
  TellAll("OnFocusChanged", [focused](Component& component) { component.OnFocusChanged(focused); });
}

void World::TellBackground(bool inBackground) {
  TellAll("OnBackgroundChanged",
          [inBackground](Component& component) { component.OnBackgroundChanged(inBackground); });
}

void World::TellQuit() {
  TellAll("OnQuit", [](Component& component) { component.OnQuit(); });
}

void World::EndFrame() {
  // Destruction may doom further objects, so each batch is taken out of m_Doomed before it is
  // walked, until no more arrive.
  while (!m_Doomed.empty()) {
    for (const Ref<Object>& object : std::exchange(m_Doomed, {})) DestroyNow(object);
  }
  m_Remains.clear();
}

void World::Refresh(std::vector<Component*>& components) {
  SortByOrder(components);
  for (Component* component : components) component->Refresh();
}

void World::Compact(Roster& roster, Phase phase) {
  std::erase(roster.components, nullptr);
  int place = 0;
  // Delist uses the place as an index, so it must match again: {A, null, C} becomes {A, C}, and
  // C's place goes from 2 to 1.
  for (Component* component : roster.components) component->m_Places[static_cast<int>(phase)] = place++;
  roster.hasHoles = false;
}

World::Roster& World::RosterOf(const Component& component, Phase phase) {
  return m_Rosters[static_cast<int>(phase)][component.ReflectedType().Order()];
}

// Called twice in a component's life: before its start it only joins the waiting list, and
// RunStarts calls again to put it on the rosters.
void World::Enlist(Component& component) {
  if (!component.m_Started) {
    m_Unstarted.emplace_back(component);
    return;
  }
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    // Keeps a component that is already listed from joining the same roster twice.
    if (component.m_Places[phase] != Component::kUnlisted) continue;
    Roster& roster = RosterOf(component, static_cast<Phase>(phase));
    component.m_Places[phase] = static_cast<int>(roster.components.size());
    roster.components.push_back(&component);
  }
}

void World::Delist(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) Delist(component, static_cast<Phase>(phase));
}

void World::Delist(Component& component, Phase phase) {
  int& place = component.m_Places[static_cast<int>(phase)];
  if (place < 0) return;
  Roster& roster = RosterOf(component, phase);
  // Leaves a hole instead of erasing, as Run may be walking this roster: removing B from {A, B, C}
  // gives {A, null, C}, and C's place 2 still holds.
  roster.components[std::exchange(place, Component::kUnlisted)] = nullptr;
  roster.hasHoles = true;
}

Ref<SceneObject> Spawn(std::string name, Ref<SceneObject> parent) {
  return PlaceUnder(World::Get().CreateDetached(std::move(name)), parent, KeepPose::Local);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
  return PlaceUnder(NamedCopy(*original), parent, KeepPose::Local);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation,
                             Ref<SceneObject> parent) {
  SceneObject& copy = NamedCopy(*original);
  // The pose is set while the copy is still detached, so its components already see the final one
  // when they are created. KeepPose::Local then leaves it alone.
  copy.SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
  copy.SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
  return PlaceUnder(copy, parent, KeepPose::Local);
}

void Destroy(Ref<Object> object, float afterSeconds) {
  if (!object) return;
  if (afterSeconds > 0) {
    // The reference is tested again when the time is up, in case the object has gone by then.
    Scheduler::After(Seconds(afterSeconds), [object] { Destroy(object); });
  } else {
    World::Get().DestroyAtEndOfFrame(object);
  }
}

void DestroyNow(Ref<Object> object) {
  if (const Ref<SceneObject> tree = object.As<SceneObject>()) {
    World::Get().DestroyTrees({&tree, 1});
  } else if (const Ref<Component> component = object.As<Component>()) {
    World::Get().DestroyComponent(*component);
  }
}

Ref<SceneObject> FindObject(std::string_view path) {
  const bool fromTop = path.starts_with('/');
  if (fromTop) path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  // For "/Fighter/Model" the index yields the active objects named Fighter, those with a parent
  // are passed over, and FindChild looks for "Model" in the rest until one has it.
  for (const Ref<SceneObject>& first : World::Get().Index().Named(path.substr(0, slash))) {
    if (fromTop && first->Parent()) continue;
    const Ref<SceneObject> found = slash == path.npos ? first : first->FindChild(path.substr(slash + 1));
    // FindChild also returns inactive objects, which this search must not.
    if (found && found->IsActiveInHierarchy()) return found;
  }
  return {};
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  const List<Ref<SceneObject>> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

List<Ref<SceneObject>> FindAllWithTag(std::string_view tag) { return World::Get().Index().Tagged(tag); }

}  // namespace zelmar
