/*
 * Plays the game's levels with the test pilot to measure frames, loading, memory and drawing.
 * FindHeaviest flies all the candidates in one headless game and picks the level with the highest
 * mean frame time, which BenchHeadless and BenchDrawn then measure in new games of their own. Game
 * holds the steps they share: its constructor waits out the splash, Enter loads a level and waits
 * out the briefing, and Fly runs frames. Only Enter creates the pilot, so it has to come before
 * any flight through a mission.
 */
#include <algorithm>
#include <fstream>
#include <numeric>

#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "drive/pilot/TestPilot.h"
#include "engine/Engine.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/scenes/SO_Scenes.h"
#include "framework/scenes/SceneLoader.h"
#include "missions/flow/MissionManager.h"
#include "missions/player/PlayerHandler.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/AdService.h"
#include "progress/audio/SoundManager.h"
#include "services/OnlineServices.h"

namespace zelmar {
namespace {

// Two minutes at 60 frames a second. Counting frames instead of time keeps a slow machine from
// giving up early.
constexpr int kMostFramesToWait = 60 * 120;
/// Ten seconds of flight settle a level before its frames are timed, and as many more are timed.
constexpr int kSettlingFrames = 600;
constexpr int kTimedFrames = 600;
constexpr int kRounds = 3;
constexpr int kReloads = 50;
constexpr double kMeanFrameMilliseconds = 0.5;
constexpr double kSlowFrameMilliseconds = 2;
constexpr double kLoadMilliseconds = 1'000;
constexpr double kPeakMegabytes = 300;
constexpr double kGrowthMegabytes = 5;

struct Level {
  int mode;
  int number;
};

std::string NameOf(Level level) {
  // Indexed by the mode's number, so the order must match the values in zModes. The same holds for
  // byMode in Enter.
  constexpr std::array kModes{"campaign", "sea offensive", "survival", "duel"};
  return fmt::format("{} {}", kModes[level.mode], level.number);
}

/// The whole game on the headless platform, with the test pilot at the stick.
class Game {
 public:
  explicit Game(bool draw) : m_Platform(HeadlessOptions{.draw = draw}), m_Engine(m_Platform) {
    SceneManager::Load(0);
    m_Engine.RunFrame();
    RunUntil("the splash to end", [] {
      // Checked before every frame of the wait, since nobody else is there to answer the question.
      if (AdSurface* ads = OnlineServices().Ads().Surface(); ads && ads->IsAskingConsent())
        ads->AnswerConsent(false);
      return !SO_Scenes::Instance()->Splash->IsActive() &&
             !SceneLoader::Instance->_ui.LoadingCanvas->IsEnabled();
    });
  }

  Engine& GetEngine() { return m_Engine; }

  /// Returns the processor time of the frames that loaded the level, up to its briefing.
  double Enter(Level level) {
    // The old pilot goes before its level does, and the frames run while loading have no pilot.
    m_Pilot.reset();
    const SO_Scenes& scenes = *SO_Scenes::Instance();
    const Ref<SO_Scene> byMode[] = {scenes.GameplayCampaign, scenes.GameplaySeaOffensive,
                                    scenes.GameplaySurvival, scenes.GameplayOneVsOne};
    Prefs::SetInt(PrefKeys::SelectedMode, level.mode);
    // Levels count from 1 and the stored mission from 0, so level 5 is saved as 4.
    Prefs::SetInt(PrefKeys::SelectedMission, level.number - 1);
    const Ref<MissionManager> previous = MissionManager::GetInstance();
    const double loading = ThreadMilliseconds([&] {
      SceneLoader::Instance->LoadScene(byMode[level.mode]->BuildIndex(), kLoadMission);
      // When a level is loaded again, the old manager is still there at first and would end the
      // wait at once. So the wait also needs `previous` to turn false, which it does when its
      // object is gone.
      RunUntil("the mission's scene", [previous] { return !previous && MissionManager::GetInstance(); });
    });
    RunUntil("the briefing to end", [] { return !MissionManager::GetInstance()->IsBriefing(); });
    m_Pilot = std::make_unique<TestPilot>(m_Platform);
    return loading;
  }

  /// Returns each frame's processor time.
  std::vector<double> Fly(int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
      // BenchHangar flies without Enter, so m_Pilot is null there and must not be reached. The
      // pilot's own work stays outside the timed part.
      if (MissionManager::GetInstance() && PlayerHandler::Instance) m_Pilot->Fly(*PlayerHandler::Instance);
      times.push_back(ThreadMilliseconds([this] { m_Engine.RunFrame(); }));
    }
    return times;
  }

 private:
  template <class Condition>
  void RunUntil(const char* awaited, Condition done) {
    for (int frame = 0; !done(); ++frame) {
      // Throws instead of hanging when the awaited state never comes or the game quits.
      if (frame == kMostFramesToWait || m_Engine.IsQuitting())
        throw std::runtime_error(fmt::format("gave up waiting for {}", awaited));
      m_Engine.RunFrame();
    }
  }

  // The order matters: members are destroyed in reverse, so the pilot and then the engine go
  // before the platform that both were given.
  HeadlessPlatform m_Platform;
  Engine m_Engine;
  std::unique_ptr<TestPilot> m_Pilot;
};

// An empty list gives NaN, so callers must pass at least one time.
double Mean(const std::vector<double>& times) {
  return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

double Percentile99(std::vector<double> times) {
  std::ranges::sort(times);
  // Of 600 sorted times this takes index 594, which leaves five slower frames above it.
  return times[times.size() * 99 / 100];
}

/// The frames of the quietest of several rounds of flight.
std::vector<double> QuietestFlight(Game& game, int rounds) {
  std::vector<double> quietest;
  for (int i = 0; i < rounds; ++i) {
    std::vector<double> times = game.Fly(kTimedFrames);
    // The test for empty comes first, so the first round is taken without a mean of nothing. The
    // rounds follow each other in the same flight.
    if (quietest.empty() || Mean(times) < Mean(quietest)) quietest = std::move(times);
  }
  return quietest;
}

/// What the process holds now, and the most it has held since the last reset.
double ResidentMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The field includes its colon, and the + 1 skips the tab after it. stod stops before the
    // "kB", so 204800 kB becomes 200 MB.
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error("the process's memory is unknown");
}

// On Linux, writing 5 here sets VmHWM back to the present size. Otherwise the peak would include
// the benchmarks that ran earlier in this process.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::vector<Level> Candidates() {
  std::vector<Level> levels;
  for (int number = 1; number <= 30; ++number) levels.push_back({zModes::Campaign, number});
  for (int number = 1; number <= 14; ++number) levels.push_back({zModes::SeaOffensive, number});
  levels.push_back({zModes::Survival, 1});
  levels.push_back({zModes::OneVsOne, 1});
  return levels;
}

Level FindHeaviest(Report& report) {
  Game game(false);
  Level heaviest{};
  double heaviestMean = 0;
  for (const Level level : Candidates()) {
    game.Enter(level);
    game.Fly(kSettlingFrames);
    const double mean = Mean(QuietestFlight(game, kRounds));
    report.Figure(fmt::format("{}: headless frame", NameOf(level)), mean, "ms");
    // The comma keeps both assignments under the `if`. Any real time beats the initial 0, so the
    // first level is always taken.
    if (mean > heaviestMean) heaviest = level, heaviestMean = mean;
  }
  fmt::print("  the heaviest is {}\n", NameOf(heaviest));
  return heaviest;
}

void BenchHeadless(Report& report, Level level) {
  Game game(false);
  ResetPeakMemory();
  game.Enter(level);
  game.Fly(kSettlingFrames);
  const std::vector<double> frames = QuietestFlight(game, kRounds);
  report.AtMost("headless frame, mean", Mean(frames), "ms", kMeanFrameMilliseconds);
  report.AtMost("headless frame, 99th percentile", Percentile99(frames), "ms", kSlowFrameMilliseconds);

  // Taken after one load and its flight. The later reading follows a settling flight too, so the
  // difference comes from the reloads and not from a level still warming up.
  const double settled = ResidentMegabytes("VmRSS:");
  std::vector<double> loads;
  for (int i = 0; i < kReloads; ++i) {
    // The first load, above, isn't in this list, so the figures describe reloads in a running
    // game.
    loads.push_back(game.Enter(level));
    game.Fly(1);
  }
  // Whatever a mission leaves behind would slow the next ones down.
  game.Fly(kSettlingFrames);
  report.Figure(fmt::format("headless frame after {} loads, mean", kReloads),
                Mean(QuietestFlight(game, kRounds)), "ms");
  std::ranges::sort(loads);
  // Other work on the machine only adds time, so the quietest load is the steadiest one to hold to
  // a limit.
  report.AtMost("work to load the mission, quietest", loads.front(), "ms", kLoadMilliseconds);
  report.Figure("work to load the mission, median", loads[loads.size() / 2], "ms");
  const double reloaded = ResidentMegabytes("VmRSS:");
  report.Figure("resident after the first load", settled, "MB");
  report.AtMost(fmt::format("growth over {} more loads", kReloads), reloaded - settled, "MB",
                kGrowthMegabytes);
  report.AtMost("peak memory, headless", ResidentMegabytes("VmHWM:"), "MB", kPeakMegabytes);
}

void BenchDrawn(Report& report, Level level) {
  Game game(true);
  ResetPeakMemory();
  game.Enter(level);
  game.Fly(kSettlingFrames);
  ReportDrawing(report, game.GetEngine());
  report.AtMost("peak memory, drawn", ResidentMegabytes("VmHWM:"), "MB", kPeakMegabytes);
}

}  // namespace

void BenchMission(Report& report) {
  const Level heaviest = FindHeaviest(report);
  BenchHeadless(report, heaviest);
  BenchDrawn(report, heaviest);
}

void BenchHangar(Report& report) {
  Game game(true);
  // A new player's first visit opens the graphics settings, in front of most of the deck.
  game.Fly(kSettlingFrames);
  // Flying goes on after this, so the closed settings are out of the picture before drawing is
  // measured.
  if (SoundManager::instance) SoundManager::instance->OnClickSetting_Close();
  game.Fly(kSettlingFrames);
  ReportDrawing(report, game.GetEngine());
}

}  // namespace zelmar
