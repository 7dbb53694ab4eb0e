/*
 * Drives the widget gallery in a real window with xdotool, and compares its layout with a run that
 * has no window. Input comes from another process, so after sending an event a test runs frames
 * until its effect shows or time runs out. The layout test instead surveys both platforms into
 * lines of text and compares those.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/TemporaryFolder.h"

namespace zelmar {
namespace {

constexpr std::chrono::seconds kPatience(20);
constexpr glm::ivec2 kWindowSize(1024, 768);

/// The widget gallery in a real window, worked through the X server as a player would.
class WindowTest : public testing::Test {
 protected:
  // Loading takes effect over later frames, hence the wait. Focus is set last, since keys go to
  // the focused window.
  void SetUp() override {
    SceneManager::Load(0);
    ASSERT_TRUE(RunUntil([] { return bool(FindObject("Gallery")); }));
    Send("search --sync --name Zelmar windowfocus --sync");
  }

  template <class T>
  static Ref<T> Find(std::string_view path) {
    return FindObject(path)->GetComponent<T>();
  }

  // A failed ASSERT leaves only this function; the test is marked as failed, but the caller goes
  // on.
  static void Send(const std::string& command) { ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0); }

  /// `across` runs from 0 at the object's left edge to 1 at its right.
  void MoveMouseTo(std::string_view path, float across = 0.5f) {
    const Ref<UiRect> rect = Find<UiRect>(path);
    const glm::ivec2 pixel = rect->LocalToScreen(rect->Area().min + rect->Size() * Vec2(across, 0.5f));
    // The engine counts y from the bottom and X from the top: in a window 768 high, y 100 becomes
    // 668. %1 is the window the search found.
    Send(fmt::format("search --name Zelmar mousemove --window %1 {} {}", pixel.x,
                     m_Platform->GetDisplay().Size().y - pixel.y));
  }

  template <class Condition>
  bool RunUntil(Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!holds() && std::chrono::steady_clock::now() < deadline) m_Engine.RunFrame();
    // Asked once more after the loop, so the condition must be repeatable, without side effects.
    return holds();
  }

 private:
  TemporaryFolder m_Profile;
  // Members are built in this order and destroyed in reverse, so the platform outlives the engine
  // that refers to it, and the profile folder outlives both.
  std::unique_ptr<Platform> m_Platform =
      OpenSdlPlatform({.profile = m_Profile.Path(), .windowSize = kWindowSize});
  Engine m_Engine{*m_Platform, {{ProgramFolder() / "fixtures/gallery"}}};
};

TEST_F(WindowTest, TheMouseDragsAndClicksWhileAKeyHoldsAControl) {
  const Ref<Button> fire = Find<Button>("Fire");
  const Ref<Slider> music = Find<Slider>("Music");
  const auto reaches = [&](float value) {
    return RunUntil([&] { return std::abs(music->GetValue() - value) < 0.02f; });
  };

  Send("keydown space");
  ASSERT_TRUE(RunUntil([&] { return fire->IsPressed(); }));
  MoveMouseTo("Music/Track", 0.2f);
  // The button stays down through the next move, which makes it a drag from 0.2 to 0.9. Fire must
  // stay pressed meanwhile, as the space key still holds it.
  Send("mousedown 1");
  ASSERT_TRUE(reaches(0.2f));
  MoveMouseTo("Music/Track", 0.9f);
  ASSERT_TRUE(reaches(0.9f));
  EXPECT_TRUE(fire->IsPressed());

  Send("mouseup 1 keyup space");
  ASSERT_TRUE(RunUntil([&] { return !fire->IsPressed() && !music->IsPressed(); }));
  MoveMouseTo("Open");
  Send("click 1");
  EXPECT_TRUE(RunUntil([] { return bool(FindObject("Dialog")); }));
}

/// Where each rectangle of the gallery lies on the screen, and what a finger would touch on a grid of points.
std::vector<std::string> SurveyTheGallery(Platform& platform) {
  Engine engine(platform, {{ProgramFolder() / "fixtures/gallery"}});
  SceneManager::Load(0);
  for (int frame = 0; frame < 100 && !FindObject("Gallery"); ++frame) engine.RunFrame();
  engine.RunFrame();

  std::vector<std::string> survey;
  for (const Ref<UiRect>& rect : FindComponents<UiRect>()) {
    const Vec2 min = rect->LocalToScreen(rect->Area().min), max = rect->LocalToScreen(rect->Area().max);
    survey.push_back(fmt::format("{} from {} {} to {} {}", rect->Owner().Path(), min.x, min.y, max.x, max.y));
  }
  // Points lie at cell centres, 8, 24, 40 and so on: 64 by 48 for a window of 1024 by 768.
  constexpr int kGridPixels = 16;
  for (int y = kGridPixels / 2; y < kWindowSize.y; y += kGridPixels) {
    for (int x = kGridPixels / 2; x < kWindowSize.x; x += kGridPixels) {
      const Ref<SceneObject> hit = Ui::Get().HitTest(Vec2(x, y));
      if (hit) survey.push_back(fmt::format("{} {} touches {}", x, y, hit->Path()));
    }
  }
  return survey;
}

TEST(WindowLayout, IsTheSameWithoutAWindow) {
  const TemporaryFolder profile;
  std::vector<std::string> windowed, headless;
  {
    const std::unique_ptr<Platform> platform =
        OpenSdlPlatform({.profile = profile.Path(), .windowSize = kWindowSize});
    ASSERT_EQ(platform->GetDisplay().Size(), kWindowSize);
    windowed = SurveyTheGallery(*platform);
  }
  {
    HeadlessPlatform platform({.screenSize = kWindowSize});
    headless = SurveyTheGallery(platform);
  }
  // Two empty surveys would be equal too, so the windowed one must first show that something in
  // the gallery was touched.
  ASSERT_TRUE(std::ranges::any_of(
      windowed, [](const std::string& line) { return line.find("touches /Gallery/") != std::string::npos; }));
  EXPECT_EQ(windowed, headless);
}

}  // namespace
}  // namespace zelmar
