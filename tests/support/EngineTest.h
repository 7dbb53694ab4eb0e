#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {

/// A run of the engine on the headless platform, with the game's types and data and an empty scene.
/// A test fails on any logged error that it does not take.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(HeadlessOptions options = {});
  ~EngineTest() override;

  /// Adds a data file, or hides the game's file of that name: `WriteData("templates/Box", "return ...")`.
  /// Files under "assets/" must be written before the first asset is used.
  void WriteData(const std::string& name, const std::string& lua);
  /// Where `WriteData` writes.
  std::filesystem::path DataFolder();
  /// Makes the Lua text the scene and runs its first frame. Give a listed scene's name to have its number.
  void LoadScene(const std::string& lua, std::string name = {});
  /// Ends the run and begins another on the same profile.
  void Restart();

  void RunFrames(int count = 1);
  /// Real seconds.
  void RunSeconds(float seconds);

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

  /// The component of the active object with that name or path.
  template <class T>
  static Ref<T> Find(std::string_view path) {
    return FindObject(path)->GetComponent<T>();
  }

  HeadlessPlatform platform;

 private:
  std::vector<std::string> m_Errors;
  LogListener m_Listener;
  std::optional<Engine> m_Engine;
  int m_SceneCount = 0;
};

/// Matches a `Vec3` that is within `tolerance` of the one expected.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

}  // namespace zelmar

namespace glm {
void PrintTo(const vec2& v, std::ostream* stream);
void PrintTo(const vec3& v, std::ostream* stream);
}  // namespace glm
