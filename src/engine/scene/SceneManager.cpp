/*
 * Queues scene loads and takes them in stages to the point where their objects enter the world.
 * LoadAsync just adds a load to m_Loads; Advance then shows first progress, builds the objects
 * outside any scene and activates them, while Load passes through all stages in one Advance.
 * Activation runs callbacks that may queue a single load, which discards the whole list, so loads
 * are held across such calls by references that can go false.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/TreeBuilder.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace zelmar {
namespace {

/// A load's first frame only shows progress, so that a loading screen is up before the work begins.
constexpr float kBegunProgress = 0.3f;

std::string FileOf(const std::string& scene) { return "scenes/" + scene; }

std::string NameOf(int number) {
  const List<std::string>& scenes = Engine::Get().Settings().scenes;
  // A number outside the list gives a name such as "number 7", which LoadAsync then fails to find
  // as a file and logs.
  return scenes.HasIndex(number) ? scenes[number] : fmt::format("number {}", number);
}

}  // namespace

void SceneManager::Load(int number, LoadMode mode) { Load(NameOf(number), mode); }

void SceneManager::Load(const std::string& name, LoadMode mode) {
  if (const Ref<SceneLoad> load = LoadAsync(name, mode)) load->m_InOneFrame = true;
}

Ref<SceneLoad> SceneManager::LoadAsync(int number, LoadMode mode) { return LoadAsync(NameOf(number), mode); }

Ref<SceneLoad> SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
  if (!Assets::Files().Exists(FileOf(name))) {
    LogError("There is no scene {}", name);
    return {};
  }
  auto& loads = Get().m_Loads;
  if (mode == LoadMode::Single) {
    // Objects that were built but not yet placed belong to no scene and must be destroyed here. An
    // activated load has given up its roots, so its placed objects are not touched.
    for (const auto& superseded : std::exchange(loads, {})) World::Get().DestroyTrees(superseded->m_Roots);
  }
  SceneLoad& load = *loads.emplace_back(std::make_unique<SceneLoad>());
  load.m_Scene = {Engine::Get().Settings().scenes.IndexOf(name), name};
  load.m_Mode = mode;
  return load;
}

bool SceneManager::UnloadAsync(int number) {
  auto& added = Get().m_Added;
  // A scene that was added twice goes in both copies, and -1 matches all added scenes that are not
  // listed.
  const auto isThatScene = [number](const Added& scene) { return scene.scene.number == number; };
  if (std::ranges::none_of(added, isThatScene)) {
    LogWarning("Scene {} is not loaded beside the active one, and stays", NameOf(number));
    return false;
  }
  for (const Added& scene : added) {
    if (!isThatScene(scene)) continue;
    for (const Ref<SceneObject>& root : scene.roots) Destroy(root);
  }
  std::erase_if(added, isThatScene);
  return true;
}

// A new scene's components may start further loads, which can supersede any in the list.
void SceneManager::Advance() {
  // Loads started during this pass are not in the copy and wait for the next Advance.
  std::vector<Ref<SceneLoad>> loads;
  for (const auto& load : m_Loads) {
    if (!load->IsDone()) loads.emplace_back(load.get());
  }
  for (const Ref<SceneLoad>& load : loads) {
    if (load) Advance(*load);
  }
}

void SceneManager::Advance(SceneLoad& load) {
  // A load from LoadAsync goes from 0 to 0.3 in its first Advance, to 0.9 in the second and to 1
  // in the third. While allowActivation is false it stays at 0.9 and is asked again each time.
  if (load.m_Progress == 0 && !load.m_InOneFrame) {
    load.m_Progress = kBegunProgress;
    return;
  }
  if (load.m_Progress < SceneLoad::kReadyProgress) {
    load.m_Roots = BuildScene(load.m_Scene.name);
    load.m_Progress = SceneLoad::kReadyProgress;
    if (!load.m_InOneFrame) return;
  }
  if (load.allowActivation) Activate(load);
}

void SceneManager::Activate(SceneLoad& load) {
  // The steps below may destroy the load, so all that is needed from it is copied or moved out
  // first.
  const Ref<SceneLoad> pending = load;
  const SceneId scene = load.m_Scene;
  const SceneId previous = m_Active;
  const LoadMode mode = load.m_Mode;
  const List<Ref<SceneObject>> roots = std::exchange(load.m_Roots, {});

  if (mode == LoadMode::Single) {
    World::Get().Clear(false);
    // Flushing after Clear includes preferences that the old objects set while being disabled or
    // destroyed.
    Engine::Get().GetPlatform().Preferences().Flush();
    // Set before Place, so that the new components already see this scene as the active one.
    m_Active = scene;
    m_Added.clear();
  } else {
    m_Added.push_back({scene, roots});
  }
  World::Get().Place(roots);
  if (mode == LoadMode::Single) onActiveSceneChanged.InvokeGuarded(previous, scene);
  onSceneLoaded.InvokeGuarded(scene, mode);

  // A callback above may have started a single load, which destroys this one; then there is
  // nothing left to complete.
  if (!pending) return;
  pending->m_Progress = 1;
  pending->onCompleted.InvokeGuarded();
}

List<Ref<SceneObject>> BuildScene(const std::string& name) {
  TreeBuilder builder;
  const std::string file = FileOf(name);
  ReportingDataErrors([&] { builder.AddScene(Assets::Files().Evaluate(file), file + ".lua"); },
                      file + ".lua");
  builder.ReadFields();
  return builder.Roots();
}

}  // namespace zelmar
