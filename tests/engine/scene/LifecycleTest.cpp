/*
 * Checks the order in which objects and components are created, enabled, started, updated and
 * destroyed, and how scenes replace or join each other. Witness writes each call into one global
 * list, which TakeCalls empties, so an expectation covers just the calls since the last one.
 * Ticker counts frames and physics steps and lets a test act in the middle of a frame.
 */
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> g_Calls;

std::vector<std::string> TakeCalls() { return std::exchange(g_Calls, {}); }

struct Witness : Component {
  void Note(const char* call) { g_Calls.push_back(Name() + ' ' + call); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

struct EarlyWitness : Witness {
  // A lower order goes first among components created together.
  static void Describe(TypeInfo<EarlyWitness>& type) { type.Order(-1); }
};

struct Ticker : Component {
  void OnPhysicsStep() override { ++steps; }
  void OnFrame() override {
    // Counted before the callback, so a frame in which the callback throws or destroys its object
    // still counts.
    ++frames;
    eachFrame();
  }

  Callback<> eachFrame;
  int steps = 0;
  int frames = 0;
};

class Lifecycle : public EngineTest {
 protected:
  Lifecycle() {
    // Scenes name these types in text, so they must be registered before a scene is loaded.
    RegisterType<Witness>();
    RegisterType<EarlyWitness>();
    // The list is global and would otherwise carry calls over from the test before.
    g_Calls.clear();
  }
};

TEST_F(Lifecycle, ASceneSwitchEndsTheOldThenCreatesAllTheNewBeforeAnyStarts) {
  LoadScene(R"(return { object "Old" { Witness }, object "Kept" { Witness } })");
  FindObject("Kept")->KeepAcrossScenes();
  SceneManager::Get().onSceneLoaded += [](const SceneId& scene, LoadMode) { g_Calls.push_back(scene.name); };
  TakeCalls();

  LoadScene(R"(return { object "A" { Witness }, object "B" { EarlyWitness },
                        object "Off" { active = false, Witness }, object "C" { Witness { enabled = false } } })",
            "Next");

  // B precedes A through its order of -1. Off is inactive and gets no call, while C is only
  // disabled, so it is created but neither enabled nor started. Kept stays silent throughout.
  EXPECT_THAT(TakeCalls(), ElementsAre("Old disable", "Old destroy", "B create", "B enable", "A create",
                                       "A enable", "C create", "Next", "B start", "A start"));
  EXPECT_TRUE(FindObject("Kept"));
}

TEST_F(Lifecycle, ActivationCallsAtOnceAndStartsOnlyOnce) {
  LoadScene(R"(return object "Parent" { active = false, object "Child" { Witness } })");
  const Ref<SceneObject> parent = World::Get().Roots()[0];

  parent->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("Child create", "Child enable"));
  RunFrames();
  parent->SetActive(false);
  parent->SetActive(true);
  RunFrames();
  // The start waits for the next frame, and switching off and on again does not bring a second
  // one.
  EXPECT_THAT(TakeCalls(), ElementsAre("Child start", "Child disable", "Child enable"));
}

TEST_F(Lifecycle, ADestroyedObjectLastsTheFrameAndItsReferenceRemainsAKey) {
  const Ref<SceneObject> object = Spawn("Doomed");
  const Ref<Witness> witness = Spawn("Child", object)->AddComponent<Witness>();
  const std::map<Ref<SceneObject>, int> markers{{object, 7}};

  Destroy(object);
  EXPECT_TRUE(object);
  RunFrames();

  // The new object may take the place that the old one freed, yet it must not be equal to the old
  // key.
  const Ref<SceneObject> successor = Spawn("Successor");
  EXPECT_FALSE(object);
  EXPECT_FALSE(witness);
  EXPECT_EQ(markers.at(object), 7);
  EXPECT_FALSE(markers.contains(successor));
}

TEST_F(Lifecycle, FollowingABadReferenceEndsOnlyThatCallAndNamesTheCulprit) {
  const Ref<SceneObject> gone = Spawn("Gone");
  DestroyNow(gone);
  Spawn("Jet", Spawn("Wing"))->AddComponent<Ticker>()->eachFrame = [gone] { gone->SetActive(false); };
  Spawn("Tanker")->AddComponent<Ticker>()->eachFrame = [] { Ref<Witness>()->Note("never"); };
  const Ref<Ticker> bystander = Spawn("Bystander")->AddComponent<Ticker>();

  RunFrames();

  // The bystander comes after both failing tickers, so its frame shows that the phase went on.
  EXPECT_EQ(bystander->frames, 1);
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(R"(Ticker on "/Wing/Jet", in OnFrame: followed a destroyed reference to SceneObject)",
                  AllOf(HasSubstr("Tanker"), HasSubstr("an unset reference to Witness"))));
}

TEST_F(Lifecycle, ObjectsMayComeAndGoInTheMiddleOfAPhase) {
  const Ref<Ticker> first = Spawn("First")->AddComponent<Ticker>();
  const Ref<Ticker> victim = Spawn("Victim")->AddComponent<Ticker>();
  const Ref<Ticker> recycled = Spawn("Recycled")->AddComponent<Ticker>();
  Ref<Ticker> newcomer;
  first->eachFrame = [&] {
    victim->Owner().SetActive(false);
    newcomer = Spawn("Newcomer")->AddComponent<Ticker>();
    // This comes last because the running callback belongs to the object being destroyed, and its
    // captures may go with it.
    DestroyNow(first->Owner());
  };
  recycled->eachFrame = [&] {
    recycled->Owner().SetActive(false);
    recycled->Owner().SetActive(true);
  };

  RunFrames(3);

  // First runs ahead of the victim and switches it off before its turn. Recycled gets one call in
  // each of the 3 frames despite leaving and returning. Newcomer, made during the first frame,
  // joins from the second, and so reaches 2.
  EXPECT_EQ(victim->frames, 0);
  EXPECT_EQ(recycled->frames, 3);
  EXPECT_EQ(newcomer->frames, 2);
}

TEST_F(Lifecycle, JitteryFramesGetOnePhysicsStepEachAndAPauseGetsNone) {
  const Ref<Ticker> ticker = Spawn("Ticker")->AddComponent<Ticker>();
  for (int frame = 1; frame <= 100; ++frame) {
    // Frames last 15.8 and 17.4 ms in turn, 16.6 on average. The check inside the loop catches a
    // frame with no step or with two, even if the total evens out later.
    platform.SetFrameSeconds(frame % 2 ? 0.0158 : 0.0174);
    RunFrames();
    ASSERT_EQ(ticker->steps, frame);
  }
  Time::SetScale(0);
  RunFrames(10);
  EXPECT_EQ(ticker->steps, 100);
  EXPECT_EQ(ticker->frames, 110);
}

TEST_F(Lifecycle, SearchesSeeActiveObjectsOldestFirst) {
  LoadScene(
      R"(return { object "A" { tag = "Enemy", Witness }, object "B" { tag = "Enemy", EarlyWitness } })");
  const Ref<SceneObject> a = FindObject("A"), b = FindObject("B");

  a->SetActive(false);
  EXPECT_THAT(FindAllWithTag("Enemy"), ElementsAre(b));
  EXPECT_FALSE(FindObject("A"));
  a->SetActive(true);
  // A returns to its old place: the order follows age, not the latest activation.
  EXPECT_THAT(FindAllWithTag("Enemy"), ElementsAre(a, b));
  // A search for the base type finds the derived EarlyWitness too, and its order of -1 does not
  // move it forward.
  EXPECT_THAT(FindComponents<Witness>(), ElementsAre(a->GetComponent<Witness>(), b->GetComponent<Witness>()));
  a->SetTag("Destroyed");
  b->SetName("Wreck");
  EXPECT_EQ(FindWithTag("Destroyed"), a);
  EXPECT_EQ(FindObject("Wreck"), b);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldOrTheLocalPose) {
  LoadScene(R"(return { object "Jet" { position = { 10, 0, 0 }, rotation = { 0, 90, 0 }, scale = 2 },
                        object "Missile" { position = { 12, 0, 0 } } })");
  const Ref<SceneObject> jet = FindObject("Jet"), missile = FindObject("Missile");

  missile->SetParent(jet);
  // The jet's nose points along +x, so the missile is 2 ahead of it, which the jet's scale of 2
  // turns into 1.
  EXPECT_THAT(missile->LocalPosition(), IsNear({0, 0, 1}));
  EXPECT_THAT(missile->WorldScale(), IsNear(Vec3(1)));
  jet->Move({0, 5, 0});
  EXPECT_THAT(missile->Position(), IsNear({12, 5, 0}));
  missile->SetParent({}, KeepPose::Local);
  // The local pose (0, 0, 1) is kept as it is and, without a parent, becomes the world pose.
  EXPECT_THAT(missile->Position(), IsNear({0, 0, 1}));
  EXPECT_THROW(jet->SetParent(jet), std::invalid_argument);
}

TEST_F(Lifecycle, AHeldLoadWaitsAtNineTenthsAndALaterLoadSupersedesIt) {
  WriteData("scenes/Hangar", R"(return object "Deck" { Witness })");
  const Ref<SceneLoad> abandoned = SceneManager::LoadAsync("Hangar");
  abandoned->allowActivation = false;
  RunFrames(10);
  EXPECT_EQ(abandoned->Progress(), 0.9f);
  // The held scene has created nothing yet, so giving it up leaves no objects behind.
  EXPECT_THAT(TakeCalls(), IsEmpty());

  const Ref<SceneLoad> load = SceneManager::LoadAsync("Hangar");
  RunFrames(10);
  EXPECT_FALSE(abandoned);
  EXPECT_TRUE(load->IsDone());
  EXPECT_THAT(TakeCalls(), ElementsAre("Deck create", "Deck enable", "Deck start"));

  SceneManager::Load("Hangar", LoadMode::Additive);
  RunFrames();
  // The additive load keeps the first Deck and adds a second.
  EXPECT_EQ(FindComponents<Witness>().Count(), 2);
}

TEST_F(Lifecycle, OnlyASceneLoadedBesideTheActiveOneCanBeUnloaded) {
  WriteData("scenes/JetSelection", R"(return object "Showroom" { Witness })");
  LoadScene(R"(return object "Deck" { Witness })", "Tutorial");
  SceneManager::Load("JetSelection", LoadMode::Additive);
  RunFrames();
  ASSERT_TRUE(FindObject("Showroom"));

  EXPECT_FALSE(SceneManager::UnloadAsync(SceneManager::Active().number));
  EXPECT_TRUE(SceneManager::UnloadAsync(3));
  // The request is already under way, so a second one is refused even before a frame has run.
  EXPECT_FALSE(SceneManager::UnloadAsync(3));
  RunFrames();
  EXPECT_FALSE(FindObject("Showroom"));
  EXPECT_TRUE(FindObject("Deck"));
}

}  // namespace

}  // namespace zelmar
