#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SearchIndex.h"

namespace zelmar {

/// Owns every scene object and makes the components' calls. Game code uses the functions below it.
class World : public System<World> {
 public:
  /// A new object outside any scene: a template, or a piece of a scene that is being built.
  SceneObject& CreateDetached(std::string name, SceneObject* parent = nullptr);
  /// A copy of the tree outside any scene. References into the tree point into the copy.
  SceneObject& CopyDetached(const SceneObject& original);
  /// Moves detached trees into the scene. All of them can be found before any component is created.
  void Place(std::span<const Ref<SceneObject>> roots);

  List<Ref<SceneObject>> Roots() const;
  SearchIndex& Index() { return m_Index; }

  void DestroyAtEndOfFrame(Ref<Object> object) { m_Doomed.push_back(object); }
  /// Disables everything, then makes all the destruction calls, and only then lets references go false.
  void DestroyTrees(std::span<const Ref<SceneObject>> trees);
  void DestroyComponent(Component& component);
  /// Destroys the scene's objects, save those kept across scenes unless `everything` is asked for.
  void Clear(bool everything);

  void RunStarts();
  void Run(Phase phase);
  void TellFocus(bool focused);
  void TellBackground(bool inBackground);
  void TellQuit();
  void EndFrame();

 private:
  friend class Component;
  friend class SceneObject;

  /// The components of one order that take part in one phase. Those that leave become holes.
  struct Roster {
    std::vector<Component*> components;
    bool hasHoles = false;
  };

  static void Refresh(std::vector<Component*>& components);
  static void Compact(Roster& roster, Phase phase);
  SceneObject& CopyShape(const SceneObject& original, SceneObject* parent,
                         std::vector<std::pair<const Object*, Object*>>& pairs);
  Roster& RosterOf(const Component& component, Phase phase);
  void Enlist(Component& component);
  void Delist(Component& component);
  void Delist(Component& component, Phase phase);

  SceneObject::Siblings m_Roots;
  SceneObject::Siblings m_Detached;
  SearchIndex m_Index;
  std::array<std::map<int, Roster>, kPhaseCount> m_Rosters;
  std::vector<Ref<Component>> m_Unstarted;
  std::vector<Ref<Object>> m_Doomed;
  /// Destroyed, but perhaps still running a method: their memory goes at the end of the frame.
  std::vector<std::unique_ptr<Object>> m_Remains;
};

/// A new empty object in the scene.
Ref<SceneObject> Spawn(std::string name, Ref<SceneObject> parent = {});

/// Copies a template or a scene object into the scene as its name + "(Clone)". An active copy has been
/// created and enabled by the time this returns. The first form keeps the original's local pose.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation,
                             Ref<SceneObject> parent = {});

/// Destroys a scene object's tree, or one component, at the end of this frame or after game seconds.
void Destroy(Ref<Object> object, float afterSeconds = 0);
void DestroyNow(Ref<Object> object);

// Searches see active objects only, oldest first.

/// By name, or by a path such as "Fighter/Model"; a leading slash starts at the top of the scene.
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
List<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

template <class T>
List<Ref<T>> FindComponents() {
  List<Ref<T>> found;
  const auto accepts = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
  for (const Ref<Component>& component : World::Get().Index().OfTypes(accepts))
    found.push_back(component.As<T>());
  return found;
}

template <class T>
Ref<T> FindComponent() {
  const List<Ref<T>> found = FindComponents<T>();
  return found.empty() ? Ref<T>() : found.front();
}

}  // namespace zelmar
