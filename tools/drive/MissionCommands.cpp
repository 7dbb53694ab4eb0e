
#include "drive/Commands.h"
#include "drive/pilot/TestPilot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "framework/scenes/SceneLoader.h"
#include "missions/flow/MissionManager.h"
#include "missions/managers/GameManager.h"
#include "missions/player/PlayerHandler.h"

namespace zelmar {
namespace {

constexpr double kPatienceSeconds = 60;
constexpr double kAnnouncementGraceSeconds = 1;

template <class Condition>
void RunUntil(Playthrough& game, const char* awaited, Condition done) {
  const double deadline = Time::PreciseRealNow() + kPatienceSeconds;
  while (!done()) {
    if (Time::PreciseRealNow() > deadline)
      throw std::runtime_error(fmt::format("gave up waiting for {}", awaited));
    game.RunFrame();
  }
}

/// Declines the consent form, and closes a launch ad that an earlier consent has let in.
void LeaveSplash(Playthrough& game) {
  game.RunFrame();
  RunUntil(game, "the splash to end", [&game] {
    TapIfShowing(game, "No ads");
    TapIfShowing(game, "Close Ad");
    return !SO_Scenes::Instance()->Splash->IsActive() &&
           !SceneLoader::Instance->_ui.LoadingCanvas->IsEnabled();
  });
}

Value Launch(Playthrough& game, const Arguments& arguments) {
  const int mode = static_cast<int>(arguments[0].AsInteger());
  const int level = arguments[1].IsNil() ? 1 : static_cast<int>(arguments[1].AsInteger());
  if (mode < zModes::Campaign || mode > zModes::OneVsOne || level < 1)
    throw std::runtime_error("no such mission");
  LeaveSplash(game);

  const SO_Scenes& scenes = *SO_Scenes::Instance();
  const Ref<SO_Scene> byMode[] = {scenes.GameplayCampaign, scenes.GameplaySeaOffensive,
                                  scenes.GameplaySurvival, scenes.GameplayOneVsOne};
  Prefs::SetInt(PrefKeys::SelectedMode, mode);
  Prefs::SetInt(PrefKeys::SelectedMission, level - 1);
  const Ref<MissionManager> previous = MissionManager::GetInstance();
  SceneLoader::Instance->LoadScene(byMode[mode]->BuildIndex(), kLoadMission);
  RunUntil(game, "the mission's scene", [previous] { return !previous && MissionManager::GetInstance(); });

  const bool stopAtBriefing = !arguments[2].IsNil() && arguments.Text(2) == "briefing";
  if (!stopAtBriefing)
    RunUntil(game, "the briefing to end", [] { return !MissionManager::GetInstance()->IsBriefing(); });
  return {};
}

/// A success and a failure both end the level at once, but are announced only after a delay. The loss of an
/// escort goes straight to the failure's announcement, without ending the level first.
const char* Outcome(const MissionManager& mission, double secondsSinceEnd) {
  if (mission.figherAnimator->GetBool("ending")) return "passed";
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->missionFailedPanel && game->missionFailedPanel->IsActiveInHierarchy()) return "failed";
  const float delay = std::max(mission._delayMissionSuccess, mission._delayMissionFailure);
  return secondsSinceEnd > delay + kAnnouncementGraceSeconds ? "failed" : nullptr;
}

/// The same pilot flies on from one call to the next, for as long as the mission lasts, and the end of the
/// level is timed from when it came, whichever call saw it.
struct Flight {
  Ref<MissionManager> mission;
  std::unique_ptr<TestPilot> pilot;
  double lastUnderWay = 0;
};

Flight& FlightOf(Playthrough& game, const Ref<MissionManager>& mission) {
  static Flight s_Flight;
  if (!s_Flight.pilot || s_Flight.mission != mission) {
    s_Flight = {mission, std::make_unique<TestPilot>(game.GetPlatform()), Time::PreciseRealNow()};
  }
  return s_Flight;
}

Value Fly(Playthrough& game, const Arguments& arguments) {
  const Ref<MissionManager> mission = MissionManager::GetInstance();
  if (!mission) throw std::runtime_error("there is no mission to fly");

  Flight& flight = FlightOf(game, mission);
  const double deadline = Time::PreciseRealNow() + arguments[0].AsFloat();
  const char* outcome = nullptr;
  while (mission && !outcome && Time::PreciseRealNow() < deadline) {
    if (!mission->IsBriefing()) flight.pilot->Fly(*PlayerHandler::Instance);
    game.RunFrame();
    if (!Temp::IsLevelEnded) flight.lastUnderWay = Time::PreciseRealNow();
    if (mission) outcome = Outcome(*mission, Time::PreciseRealNow() - flight.lastUnderWay);
  }
  flight.pilot->LetGo();
  game.RunFrame();
  return Value(std::string(outcome ? outcome : "flying"));
}

}  // namespace

std::vector<Command> MissionCommands() {
  return {
      {"launch(mode, level, [\"briefing\"])",
       "enters mode 0 to 3 at a level from 1, and sits out the briefing or not", Launch, Reach::Cheat},
      {"fly(s)", "the test pilot flies for at most that long: \"passed\", \"failed\" or \"flying\"", Fly},
  };
}

}  // namespace zelmar
