#include "engine/physics/RigidBody.h"
#include "framework/calls/Delay.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Is.h"
#include "framework/run/Temp.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using SharedOperations = EngineTest;

TEST_F(SharedOperations, TheFirstDefaultOfAPreferenceWinsAndOnlyOneIsTrue) {
  EXPECT_EQ(Prefs::GetInt("flares", 5), 5);
  EXPECT_EQ(Prefs::GetInt("flares", 9), 5);
  EXPECT_FALSE(Prefs::GetBool("flares", true));
  EXPECT_TRUE(Prefs::GetBool("music", true));
  EXPECT_EQ(Prefs::Store().GetInt("music"), 1);
}

TEST_F(SharedOperations, ScenesAreToldApartByTheirNumbers) {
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
  for (const auto& [name, gameplay, playable] : kScenes) {
    LoadScene("return {}", name);
    EXPECT_EQ(Temp::IsGameplayScene(), gameplay) << name;
    EXPECT_EQ(Temp::IsPlayableScene(), playable) << name;
  }
}

TEST_F(SharedOperations, PausingTwiceStillResumesAtTheSpeedFromBefore) {
  Time::SetScale(0.5f);
  StaticMethods::PauseGame(true);
  StaticMethods::PauseGame(true);
  EXPECT_EQ(Time::Scale(), 0);
  StaticMethods::ResumeGame();
  EXPECT_EQ(Time::Scale(), 0.5f);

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
  Delay::Kill_Tocsa_Method(handle);
  Delay::Kill_Tocsa_Method(owner);

  StaticMethods::PauseGame(true);
  RunSeconds(2);
  LoadScene("return {}");
  StaticMethods::ResumeGame();
  RunSeconds(2);
  EXPECT_THAT(calls, ElementsAre("at once", "in the pause", "after the pause"));
}

TEST_F(SharedOperations, DebugLinesAndSwallowedExceptionsShowOnlyInDebugBuilds) {
  const Ref<SceneObject> radar = Spawn("Radar");
  for (const bool debug : {false, true}) {
    platform.GetDevice().Facts().debugBuild = debug;
    ExtensionMethods::DebugLogError(*radar, "Ready", Colors::Green);
    ExtensionMethods::SafeCall(radar, [](SceneObject&) { throw std::runtime_error("jammed"); });
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("[<color=Green>Velor-Radar-Ready</color>]\n----------------",
                                        "[SafeCall] Exception calling SceneObject: jammed"));
}

TEST_F(SharedOperations, EndingACrashFallStopsTheSpinAndSetsTheModelStraight) {
  LoadScene(R"(return object "Jet" { RigidBody, object "Model" { rotation = { 0, 10, 0 } } })");
  const Ref<SceneObject> jet = FindObject("Jet"), model = FindObject("Model");
  const FallSettings fall{
      .fallingPitch = 60, .noseDiveSeconds = 1, .randomZ = true, .spinSeconds = 1, .spinLoops = -1};

  StaticMethods::ToggleRigidbodyFallSequence(jet->GetComponent<RigidBody>(), true, model, fall);
  RunSeconds(2.5f);
  EXPECT_NEAR(jet->EulerAngles().x, 60, 0.01f);
  EXPECT_LT(jet->Position().y, -20);
  EXPECT_NE(model->LocalEulerAngles().z, 0);

  StaticMethods::ToggleRigidbodyFallSequence(jet->GetComponent<RigidBody>(), false, model, {});
  RunSeconds(1);
  EXPECT_THAT(model->LocalEulerAngles(), IsNear({0, 10, 0}));
}

}  // namespace

}  // namespace zelmar
