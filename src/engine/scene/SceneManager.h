#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/System.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

struct SceneId {
  /// The scene's place in the list of data/engine.lua; -1 for one that is not listed.
  int number = -1;
  std::string name;
};

enum class LoadMode { Single, Additive };

/// A scene being loaded over several frames. A reference to it goes false when a later load supersedes it.
class SceneLoad : public Object {
 public:
  static constexpr float kReadyProgress = 0.9f;

  const std::string& Name() const override { return m_Scene.name; }
  /// Stays at `kReadyProgress` while activation is held, and is 1 when done.
  float Progress() const { return m_Progress; }
  bool IsDone() const { return m_Progress == 1; }

  bool allowActivation = true;
  Action<> onCompleted;

 private:
  friend class SceneManager;

  SceneId m_Scene;
  LoadMode m_Mode = LoadMode::Single;
  bool m_InOneFrame = false;
  float m_Progress = 0;
  List<Ref<SceneObject>> m_Roots;
};

/// Switches scenes, always between frames: the old objects are disabled and destroyed, the new ones
/// created and enabled, `onActiveSceneChanged` and `onSceneLoaded` raised, and then the new ones start.
class SceneManager : public System<SceneManager> {
 public:
  static const SceneId& Active() { return Get().m_Active; }

  // An unknown scene is logged and gives no load.

  /// The scene is there in the next frame.
  static void Load(int number, LoadMode mode = LoadMode::Single);
  static void Load(const std::string& name, LoadMode mode = LoadMode::Single);
  static Ref<SceneLoad> LoadAsync(int number, LoadMode mode = LoadMode::Single);
  static Ref<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Takes away the objects of a scene that was loaded beside the active one, at the end of the frame. The
  /// active scene is the last one loaded and stays, with a warning. Returns whether anything goes.
  static bool UnloadAsync(int number);

  /// Takes each load one stage further.
  void Advance();

  Action<const SceneId&, LoadMode> onSceneLoaded;
  /// The old scene and the new.
  Action<const SceneId&, const SceneId&> onActiveSceneChanged;

 private:
  void Advance(SceneLoad& load);
  void Activate(SceneLoad& load);

  struct Added {
    SceneId scene;
    List<Ref<SceneObject>> roots;
  };

  SceneId m_Active;
  std::vector<std::unique_ptr<SceneLoad>> m_Loads;
  /// The scenes loaded beside the active one, until it changes.
  std::vector<Added> m_Added;
};

/// The objects of data/scenes/`name`.lua, outside any scene.
List<Ref<SceneObject>> BuildScene(const std::string& name);

}  // namespace zelmar
