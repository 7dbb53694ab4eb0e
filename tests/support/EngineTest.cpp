/*
 * Keeps one platform for the whole test and replaces the engine at each restart, so files and
 * device facts carry over while the running game does not. Data and scenes are written as Lua
 * below the profile, in the folder handed to each new engine. Logged errors gather from
 * construction until the destructor checks them.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "app/GameTypes.h"

// Lives in glm's namespace because GoogleTest finds PrintTo through the argument's type.
void glm::PrintTo(const vec2& v, std::ostream* stream) { *stream << fmt::format("({}, {})", v.x, v.y); }
void glm::PrintTo(const vec3& v, std::ostream* stream) {
  *stream << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

namespace zelmar {
namespace {
MATCHER_P2(IsWithin, tolerance, of, "") { return Distance(arg, of) <= tolerance; }
}  // namespace

EngineTest::EngineTest(HeadlessOptions options)
    : platform(std::move(options)), m_Listener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) m_Errors.emplace_back(line);
      }) {
  RegisterGameTypes();
  Restart();
}

EngineTest::~EngineTest() {
  // Ends the engine before the check, so that errors logged while it shuts down are counted.
  m_Engine.reset();
  EXPECT_THAT(m_Errors, testing::IsEmpty());
}

void EngineTest::WriteData(const std::string& name, const std::string& lua) {
  const std::filesystem::path file = DataFolder() / (name + ".lua");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << lua;
}

void EngineTest::LoadScene(const std::string& lua, std::string name) {
  if (name.empty()) name = fmt::format("Test{}", ++m_SceneCount);
  WriteData("scenes/" + name, lua);
  SceneManager::Load(name);
  RunFrames();
}

// Destroys the old engine before building the new one, so its closing writes are already on disk.
void EngineTest::Restart() { m_Engine.emplace(platform, EngineOptions{{DataFolder()}}); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) m_Engine->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
  // The small allowance keeps rounding from costing an extra frame.
  const double end = Time::PreciseRealNow() + seconds - 1e-4;
  while (Time::PreciseRealNow() < end) m_Engine->RunFrame();
}

std::filesystem::path EngineTest::DataFolder() { return platform.GetProfile().Folder() / "test-data"; }

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) { return IsWithin(tolerance, expected); }

}  // namespace zelmar
