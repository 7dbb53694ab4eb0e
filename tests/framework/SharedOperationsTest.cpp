/*
 * Tests the shared helpers that game code calls: stored preferences, scene numbers, joined name
 * tables, pausing, delayed calls and the reporting of refused or failing callbacks. The fixture
 * supplies the engine: a test loads a scene from script text or spawns objects, calls the static
 * helpers, steps frames or seconds, and then checks the state or the log. Log lines reach the
 * checks by two routes, errors through `TakeErrors` and the other levels through `OtherLines`.
 * Several helpers keep static state or depend on the device's debug flag, so the order of calls
 * within a test matters.
 */
#include "engine/physics/RigidBody.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/calls/Relays.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/run/Names.h"
#include "framework/run/Scripts.h"
#include "framework/run/Temp.h"
#include "framework/scenes/SO_Scenes.h"
#include "framework/scenes/Scenes.h"
#include "missions/panels/PauseUiHandler.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
using SharedOperations = EngineTest;

/// The lines other than errors written while it lives, which `TakeErrors` collects.
struct OtherLines {
  // Declared before the listener on purpose: the listener's lambda writes here, and members are
  // destroyed in reverse order, so the list outlives the last line that can arrive. The lambda
  // holds `this`, so an instance has to stay where it was made.
  std::vector<std::string> lines;
  LogListener listener{[this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) lines.emplace_back(line);
  }};
};

// Builds the full text of a debug line for comparison. "Red" with an empty message gives
// "[<color=Red>Velor-</color>]", then a second line of dashes.
std::string DebugLine(std::string_view color, std::string_view message) {
  return fmt::format("[<color={}>Velor-{}</color>]\n----------------", color, message);
}

TEST_F(SharedOperations, TheFirstDefaultOfAPreferenceWinsAndOnlyOneIsTrue) {
  EXPECT_EQ(Prefs::GetInt("flares", 5), 5);
  // The first read has fixed the value at 5, so a different default given later no longer counts.
  EXPECT_EQ(Prefs::GetInt("flares", 9), 5);
  // The stored 5 is now read as a flag. Only 1 reads as true, and the default of true is not used
  // because a value already exists.
  EXPECT_FALSE(Prefs::GetBool("flares", true));
  EXPECT_TRUE(Prefs::GetBool("music", true));
  // Reading a flag with a default also writes it, as the number 1.
  EXPECT_EQ(Prefs::Store().GetInt("music"), 1);
}

TEST_F(SharedOperations, ScenesAreToldApartByTheirNumbers) {
  // The two flags are separate: the tutorial and the one-versus-one scene are playable without
  // being gameplay scenes.
  const std::tuple<const char*, bool, bool> kScenes[] = {
      {"Splash", false, false},
      {"Tutorial", false, true},
      {"Hangar_Aircraft_Carrier", false, false},
      {"JetSelection", false, false},
      {"Gameplay_Campaign", true, true},
      {"Gameplay_SeaOffensive", true, true},
      {"Gameplay_Survival", true, true},
      {"Gameplay_OneVsOne", false, true},
  };
  const Ref<SO_Scene> hangar = SO_Scenes::Instance()->Hangar;
  for (const auto& [name, gameplay, playable] : kScenes) {
    LoadScene("return {}", name);
    EXPECT_EQ(Temp::IsGameplayScene(), gameplay) << name;
    EXPECT_EQ(Temp::IsPlayableScene(), playable) << name;
    EXPECT_FALSE(Temp::CheckIfHangarIsUnderAttack()) << name;
    EXPECT_EQ(ExtensionMethods::GetActiveSceneIndex(name), SceneUtil::GetBuildIndexBySceneName(name));
    // The asset is fetched once, yet its answer follows the loaded scene: 2 while the hangar is
    // the current one, -1 in the other scenes.
    EXPECT_EQ(hangar->GetSceneBuildIndex(), std::string_view(name) == "Hangar_Aircraft_Carrier" ? 2 : -1);
  }
}

TEST_F(SharedOperations, ThePausePanelIsKnownFromItsStartUntilItIsDestroyed) {
  EXPECT_FALSE(Scripts::PauseUiHandler);
  LoadScene(R"(return object "Pause Panel" {
    PauseUiHandler { _adGroup_BannerSmall = "SmallBanners", _soBannerAd_Large = "Banner_Large_LvlEnd" },
  })");
  const Ref<SceneObject> panel = FindObject("/Pause Panel");
  EXPECT_EQ(Scripts::PauseUiHandler, panel->GetComponent<PauseUiHandler>());
  // Closing the panel must not clear the static reference; only its destruction does.
  panel->SetActive(false);
  EXPECT_TRUE(Scripts::PauseUiHandler) << "a closed panel is still the scene's";
  Destroy(panel);
  RunFrames();
  EXPECT_FALSE(Scripts::PauseUiHandler);
}

TEST_F(SharedOperations, ABuildSceneIsFoundOnlyByItsExactName) {
  // A name must match in full and in case. Part of a name, a lower-case spelling and the empty
  // name all give -1.
  const std::pair<const char*, int> kNames[] = {
      {"Splash", 0},
      {"Hangar_Aircraft_Carrier", 2},
      {"Gameplay_OneVsOne", 7},
      {"hangar_aircraft_carrier", -1},
      {"Hangar", -1},
      {"", -1},
  };
  for (const auto& [name, number] : kNames)
    EXPECT_EQ(SceneUtil::GetBuildIndexBySceneName(name), number) << name;
  // Both lookups lead to the same scene, so a hangar attack is entered through the jet selection.
  EXPECT_EQ(Scenes::HangarAttack_BuildIndex(), Scenes::JetSelection);
  EXPECT_EQ(Scenes::JetSelection_BuildIndex(), Scenes::JetSelection);
}

TEST_F(SharedOperations, TheJoinedNameTablesKeepTheirPartsInOrder) {
  const std::array<std::span<const std::string_view>, 10> bots{
      Names::FuturisticBots, Names::CombatBots,   Names::TacticalBots, Names::HackerBots, Names::CosmicBots,
      Names::ClassicBots,    Names::MysticalBots, Names::FriendlyBots, Names::EliteBots,  Names::FunnyBots};
  const std::array<std::span<const std::string_view>, 10> pilots{
      Names::ClassicPilotNames,    Names::ModernPilotNames, Names::AggressivePilotNames,
      Names::FuturisticPilotNames, Names::CoolPilotNames,   Names::AnimalPilotNames,
      Names::RealisticPilotNames,  Names::ElitePilotNames,  Names::RoguePilotNames,
      Names::FunnyPilotNames};
  // `at` runs on across the parts, so a name has to sit at the combined size of the parts before
  // its own, plus its place there. The closing comparison rules out additional names at the end.
  const auto expectJoined = [](std::span<const std::string_view> joined, const auto& parts) {
    std::size_t at = 0;
    for (const auto& part : parts) {
      for (const std::string_view name : part) EXPECT_EQ(joined[at++], name);
    }
    EXPECT_EQ(at, joined.size());
  };
  expectJoined(Names::AllBotNames, bots);
  expectJoined(Names::AllPilotNames, pilots);
  // The classic pilots come first and number 15, so index 15 is the first modern one.
  EXPECT_EQ(Names::AllPilotNames[15], Names::ModernPilotNames[0]);

  const List<std::string_view> opponents = Names::Opponents();
  // An assertion, not an expectation, because the lines below index into the list. The male names
  // start at 10 and the pilots at 109, which leaves 99 entries from the one start to the other.
  ASSERT_EQ(opponents.Count(), 259) << "the bots are not opponents";
  EXPECT_EQ(opponents[10], Names::MaleNames[0]);
  EXPECT_EQ(opponents[109], Names::AllPilotNames[0]);
}

TEST_F(SharedOperations, PausingTwiceStillResumesAtTheSpeedFromBefore) {
  Time::SetScale(0.5f);
  StaticMethods::PauseGame(true);
  // The scale is already 0 here. Were it saved again as the speed to return to, the resume would
  // leave the game at 0 instead of 0.5.
  StaticMethods::PauseGame(true);
  EXPECT_EQ(Time::Scale(), 0);
  StaticMethods::ResumeGame();
  EXPECT_EQ(Time::Scale(), 0.5f);

  // The pause flag is static, so a restart in the middle of a pause has to clear it.
  StaticMethods::PauseGame(true);
  Restart();
  EXPECT_FALSE(Is::GamePaused);
}

TEST_F(SharedOperations, DelayedCallsFollowTheirClockOwnerAndHandle) {
  const Ref<SceneObject> owner = Spawn("Owner");
  std::vector<std::string> calls;
  const auto note = [&calls](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
  RoutineHandle handle;

  Delay::Method_Tocsa(note("at once"), 0, owner);
  Delay::Method_Tocsa(note("after the pause"), 1);
  Delay::Method_Realtime_Tocsa(note("in the pause"), 1, owner);
  Delay::Method_Realtime_Tocsa(note("owner gone"), 3, owner);
  Delay::Method_Realtime_Tocsa(note("killed"), 1, handle, {});
  // The handle's call is cancelled before it is due. Killing by owner, on the next line, does not
  // stop "in the pause", which belongs to that owner and is still expected in the list.
  Delay::Kill_Tocsa_Method(handle);
  Delay::Kill_Tocsa_Method(owner);

  StaticMethods::PauseGame(true);
  // Two seconds pass at scale 0. The real-time call due after 1 s runs, while the one on the game
  // clock makes no progress.
  RunSeconds(2);
  // The scene change comes at 2 s and takes the owner along, so its call due at 3 s is dropped.
  // The call without an owner outlasts the scene and runs once the game clock moves again.
  LoadScene("return {}");
  StaticMethods::ResumeGame();
  RunSeconds(2);
  EXPECT_THAT(calls, ElementsAre("at once", "in the pause", "after the pause"));
}

TEST_F(SharedOperations, DebugLinesAndSwallowedExceptionsShowOnlyInDebugBuilds) {
  const Ref<SceneObject> radar = Spawn("Radar");
  // Both passes write into one list of errors. Two entries at the end instead of four show that
  // the release pass, which runs first, logged nothing, though the exception was swallowed there
  // too.
  for (const bool debug : {false, true}) {
    platform.GetDevice().Facts().debugBuild = debug;
    ExtensionMethods::DebugLogError(*radar, "Ready", Colors::Green);
    ExtensionMethods::SafeCall(radar, [](SceneObject&) { throw std::runtime_error("jammed"); });
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("[<color=Green>Velor-Radar-Ready</color>]\n----------------",
                                        "[SafeCall] Exception calling SceneObject: jammed"));
}

TEST_F(SharedOperations, RefusedAndFailingCallsAreReportedInTheBuildsTheySay) {
  const Ref<SceneObject> radar = Spawn("Radar"), gone = Spawn("Gone");
  const Ref<SceneObject> jammed = Spawn("Jammed");
  // Made while the object still lives, so the callback has a target that later disappears. That
  // differs from `bare`, which never had one, though `InvokeAction` reports both alike.
  const Callback<> toGone{gone.Get(), [] { ADD_FAILURE() << "called on a destroyed object"; }};
  Destroy(gone);
  RunFrames();
  const Callback<> bare = [] { ADD_FAILURE() << "a call without target"; };
  // A plain struct, not an engine object, so the reports below name it by its type.
  const struct Panel {
  } panel;
  const auto boom = [] { throw std::runtime_error("boom"); };
  Event<> failing;
  failing += {jammed.Get(), boom};
  int performed = 0;

  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug build" : "release build");
    platform.GetDevice().Facts().debugBuild = debug;
    // Created anew in each pass, so the debug lines of one build cannot mix with those of the
    // other.
    OtherLines other;
    StaticMethods::InvokeAction(toGone, *radar);
    StaticMethods::InvokeAction(bare, *radar);
    StaticMethods::InvokeAction({radar.Get(), [&performed] { ++performed; }}, *radar);
    ExtensionMethods::SafeCallObj(Ref<SceneObject>(gone), [](SceneObject&) {});
    ExtensionMethods::SafeInvoke(radar, bare);
    ExtensionMethods::SafeInvoke(&panel, std::function<void()>(boom));
    ExtensionMethods::SafeInvoke<Panel, int>(
        &panel, [](int) { throw std::runtime_error("bust"); }, 1);
    // The callback's own target is "Jammed", but the report names "Radar", the object passed as
    // the caller.
    ExtensionMethods::SafeInvoke(radar, failing);
    // A destroyed caller keeps the event from being raised at all: no further "boom" appears among
    // the errors.
    ExtensionMethods::SafeInvoke(Ref<Object>(gone), failing);

    EXPECT_THAT(TakeErrors(),
                ElementsAre("SafeInvoke Error", "SafeInvoke Exception in Panel: boom",
                            "SafeInvoke<T> Exception in Panel: bust", "SafeInvoke Exception in Radar: boom"));
    // The errors above appear in both builds; the notes on skipped and performed actions are for
    // debug builds only.
    if (!debug) {
      EXPECT_THAT(other.lines, IsEmpty());
      continue;
    }
    EXPECT_THAT(other.lines,
                ElementsAre(DebugLine("Magenta", "Callback Target is null"),
                            DebugLine("Magenta", "Callback Target is null"),
                            DebugLine("Green", "Radar Action is performed: "),
                            "[SafeCall] Skipped call on SceneObject: object missing or destroyed"));
  }
  // Once per build, so the action runs whether or not it is logged.
  EXPECT_EQ(performed, 2);
}

TEST_F(SharedOperations, TheMustDebugFlagShowsDebugLinesInAReleaseBuild) {
  StaticMethods::IsMustDebug = true;
  StaticMethods::DebugLogError("", Colors::Red);
  EXPECT_THAT(TakeErrors(), ElementsAre(DebugLine("Red", "")));
  // The flag is static, and the restart switches it off again, so the same call then writes
  // nothing.
  Restart();
  StaticMethods::DebugLogError("", Colors::Red);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SharedOperations, AnEventIsRaisedOnlyWhileOneOfItsWiredCallsHasATarget) {
  // The wired call renames "Target" to "Called", so finding an object by the new name proves that
  // it ran.
  LoadScene(R"(return { object "Relay" { DisableHandler { calls = call("/Target", "name", "Called") } },
                        object "Target" {} })");
  Event<>& calls = Find<DisableHandler>("Relay")->calls;
  int heard = 0;
  calls += [&heard] { ++heard; };
  StaticMethods::InvokeEvent(calls, true);
  EXPECT_TRUE(FindObject("Called"));
  EXPECT_EQ(heard, 1);

  Destroy(FindObject("Called"));
  RunFrames();
  // The listener added in code has no target and does not count as one. With the renamed object
  // gone, the event is not raised and `heard` stays at 1.
  StaticMethods::InvokeEvent(calls, false);
  EXPECT_EQ(heard, 1) << "no wired call is left";
}

TEST_F(SharedOperations, DebugBuildsTraceTheRealTimeAndFrameCountedWaits) {
  platform.GetDevice().Facts().debugBuild = true;
  const Ref<SceneObject> owner = Spawn("Owner");
  std::vector<std::string> calls;
  RoutineHandle handle;
  OtherLines other;

  Delay::Method_MainThread_Tocsa([&calls] { calls.emplace_back("main thread"); }, owner);
  Delay::Method_Realtime_Tocsa({owner.Get(), [&calls] { calls.emplace_back("real time"); }}, 1, handle,
                               owner);
  Delay::Method_MultiFrame_Tocsa([&calls] { calls.emplace_back("two frames"); }, 2);
  owner->SetActive(false);
  // The owner is inactive at the moment of the call, so the call is dropped at once and logs
  // nothing. Switching the owner on again before the next frame does not bring it back.
  Delay::Method_MainThread_Tocsa([&calls] { calls.emplace_back("inactive owner"); }, owner);
  owner->SetActive(true);
  // Long enough for the wait of 1 s in real time, and for the two counted frames well before it.
  RunSeconds(1.1f);

  EXPECT_THAT(calls, ElementsAre("main thread", "two frames", "real time"));
  // Checked first because the lines below index into the list. The main-thread call gives one
  // line, the real-time wait two and the frame count three.
  ASSERT_EQ(other.lines.size(), 6u);
  EXPECT_THAT(other.lines[0], HasSubstr(R"(tied to "/Owner")"));
  EXPECT_THAT(other.lines[1], HasSubstr(R"(waits 1 s for "/Owner")"));
  EXPECT_EQ(other.lines[2], DebugLine("Grey", "DelayMethod_MultiFrame_Tocsa frames left: 2"));
  EXPECT_EQ(other.lines[3], DebugLine("Grey", "DelayMethod_MultiFrame_Tocsa frames left: 1"));
  EXPECT_EQ(other.lines[4], DebugLine("Grey", "DelayMethod_MultiFrame_Tocsa invokes a call without target"));
  EXPECT_THAT(other.lines[5], HasSubstr(R"(invokes "/Owner")"));
}

TEST_F(SharedOperations, EndingACrashFallStopsTheSpinAndSetsTheModelStraight) {
  LoadScene(R"(return object "Jet" { RigidBody, object "Model" { rotation = { 0, 10, 0 } } })");
  const Ref<SceneObject> jet = FindObject("Jet"), model = FindObject("Model");
  const FallSettings fall{
      .fallingPitch = 60, .noseDiveSeconds = 1, .randomZ = true, .spinSeconds = 1, .spinLoops = -1};

  StaticMethods::ToggleRigidbodyFallSequence(jet->GetComponent<RigidBody>(), true, model, fall);
  // The dive takes 1 s, so by 2.5 s the pitch has to rest at 60, while the model is still rolled
  // by its spin.
  RunSeconds(2.5f);
  EXPECT_NEAR(jet->EulerAngles().x, 60, 0.01f);
  EXPECT_LT(jet->Position().y, -20);
  EXPECT_NE(model->LocalEulerAngles().z, 0);

  // The fall ends with empty settings, so the model's rotation has to come from what was
  // remembered at the start. The yaw of 10 in the scene tells a real restore from a reset to zero.
  StaticMethods::ToggleRigidbodyFallSequence(jet->GetComponent<RigidBody>(), false, model, {});
  RunSeconds(1);
  EXPECT_THAT(model->LocalEulerAngles(), IsNear({0, 10, 0}));
}

}  // namespace

}  // namespace zelmar
