/*
 * Runs tweens, path movers, animators and animation sequences in a headless engine, advancing game
 * time with RunSeconds and reading the scene objects between steps. Tweens are made in code, while
 * the other components come from Lua scenes and templates, so reading that data is tested along
 * with playing it. Expected values follow from linear motion, which makes the state at any moment
 * a matter of simple proportion.
 */
#include "engine/animation/AnimationSequence.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathMover.h"
#include "engine/animation/Tweens.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Eases, RunFromZeroToOneWithoutJumps) {
  // The loop relies on InOutBounce being the last enumerator; an ease added after it would go
  // unchecked.
  for (int kind = 0; kind <= static_cast<int>(Ease::InOutBounce); ++kind) {
    const auto ease = static_cast<Ease>(kind);
    for (int step = 0; step < 1000; ++step) {
      // Neighbouring steps are 0.001 apart, so the limit allows a slope of 25, steep enough for
      // lively eases but not for a jump.
      ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.025f)
          << EnumName(ease);
    }
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

class Tweens : public EngineTest {
 protected:
  Ref<SceneObject> jet = Spawn("Jet");
};

TEST_F(Tweens, StartFromTheValueFoundAfterTheDelayAndCompleteOnce) {
  int completions = 0;
  const Ref<Tween> tween =
      TweenProperty(jet, "position.y", 30, 2).Eased(Ease::Linear).Delayed(1).OnComplete([&] {
        ++completions;
      });
  RunSeconds(0.5f);
  // Moved during the delay, so the tween must start from y = 10. At 2 s it has run for one of its
  // two seconds and stands at 10 + 20 / 2 = 20, with x left alone.
  jet->SetPosition({5, 10, 0});
  RunSeconds(1.5f);
  EXPECT_THAT(jet->Position(), IsNear({5, 20, 0}));
  RunSeconds(2);
  EXPECT_EQ(jet->Position().y, 30);
  EXPECT_EQ(completions, 1);
  // The handle empties once the tween is complete, so it can be tested for life.
  EXPECT_FALSE(tween);
}

TEST_F(Tweens, LoopInThreeWays) {
  // At 1.25 s the second round is a quarter done. Restart gives 4 * 0.25 = 1, going back gives 4 -
  // 1 = 3, and adding to the first round gives 4 + 1 = 5.
  for (const auto& [kind, expected] :
       {std::pair{Loop::Restart, 1.0f}, {Loop::BackAndForth, 3.0f}, {Loop::Incremental, 5.0f}}) {
    jet->SetPosition({});
    TweenPosition(jet, {4, 0, 0}, 1).Eased(Ease::Linear).Looped(kEndless, kind);
    RunSeconds(1.25f);
    EXPECT_NEAR(jet->Position().x, expected, 1e-3f);
    // An endless tween would otherwise keep moving the jet during the next case.
    KillTweens(jet);
  }
}

TEST_F(Tweens, TurnTheShortWayUnlessToldOtherwise) {
  // 400 degrees ends where 40 does, so the short way is at 20 halfway, and the written way at 200.
  for (const auto& [turn, halfway] : {std::pair{Turn::Shortest, 20.0f}, {Turn::AsWritten, 200.0f}}) {
    jet->SetRotation({});
    TweenRotation(jet, {0, 0, 400}, 1, Space::World, turn).Eased(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(jet->EulerAngles().z, halfway, 1e-2f);
    KillAllTweens();
  }
}

TEST_F(Tweens, HeedThePauseUnlessInRealTimeAndDieWithTheirTarget) {
  Time::SetScale(0);
  const Ref<Tween> held = TweenPosition(jet, kUp, 1).OnComplete([] { ADD_FAILURE(); });
  TweenScale(jet, Vec3(2), 1).InRealTime();
  // A punch swings out and comes back, so at its end the jet is at the origin again, where the
  // held tween must have left it too.
  TweenPunch(jet, "position", kRight, 1).InRealTime();
  RunSeconds(1);
  EXPECT_EQ(jet->LocalScale(), Vec3(2));
  EXPECT_EQ(jet->Position(), Vec3(0));

  Time::SetScale(1);
  // Time runs again by now, so a tween that outlived the jet would complete within the two seconds
  // and report a failure.
  Destroy(jet);
  RunSeconds(2);
  EXPECT_FALSE(held);
}

TEST_F(Tweens, ASequencePlaysItsStepsAndCallsInEveryRoundAndRewinds) {
  int calls = 0;
  // One round lasts 3 s: moving and scaling together, a wait, then a relative move. At 4.5 s the
  // second round is in its wait, at (2, 0, 0) with one call made. By 6.5 s both rounds are over.
  const Ref<Tween> sequence = MakeSequence(jet)
                                  .Then(TweenPosition(jet, {2, 0, 0}, 1))
                                  .With(TweenScale(jet, Vec3(3), 1))
                                  .ThenWait(1)
                                  .Then(TweenPosition(jet, {0, 4, 0}, 1).Relative())
                                  .ThenCall([&] { ++calls; })
                                  .Looped(2)
                                  .Kept();
  RunSeconds(4.5f);
  EXPECT_EQ(jet->Position(), Vec3(2, 0, 0));
  EXPECT_EQ(calls, 1);
  RunSeconds(2);
  EXPECT_EQ(jet->Position(), Vec3(2, 4, 0));
  EXPECT_EQ(calls, 2);

  sequence->Rewind();
  EXPECT_EQ(jet->Position(), Vec3(0));
  EXPECT_EQ(jet->LocalScale(), Vec3(1));
}

using Animators = EngineTest;

TEST_F(Animators, APathTakesEachLegInAnEqualShareOfTheTimeAndEndsOrLoops) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    LoadScene(fmt::format(R"(return object "Gull" {{ PathMover {{
      seconds = 2, loop = {}, playOnStart = false,
      anchors = {{ {{ position = {{ 0, 0, 0 }} }}, {{ position = {{ 10, 0, 0 }}, rotation = {{ 0, 90, 0 }} }},
                  {{ position = {{ 10, 0, 30 }}, rotation = {{ 0, 90, 0 }} }} }} }} }})",
                          loop));
    const Ref<PathMover> path = Find<PathMover>("Gull");
    const Ref<SceneObject> gull = FindObject("Gull");
    path->Play();

    RunSeconds(0.5f);
    EXPECT_THAT(gull->Position(), IsNear({5, 0, 0}));
    EXPECT_NEAR(gull->EulerAngles().y, 45, 1e-2f);
    RunSeconds(1);
    EXPECT_THAT(gull->Position(), IsNear({10, 0, 15}));
    RunSeconds(1);
    EXPECT_THAT(gull->Position(), loop ? IsNear({5, 0, 0}) : IsNear({10, 0, 30}));
    EXPECT_EQ(path->IsPlaying(), loop);
  }
}

TEST_F(Animators, ACopyFollowsItsTransitionsAndRaisesCuesOnItsOwnParts) {
  WriteData("templates/Bay", R"(return object "Bay" {
    Animator {
      states = {
        { "Shut", { { "Door", "rotation.x", { { 0, 0 } } } } },
        { "Opening", { { "Door", "rotation.x", { { 0, 0 }, { 1, 80 } }, "Linear" } },
          cues = { { 1, call(".", "Animator.SetBool", "open", true) } } },
        { "Open" },
        { "Blink", { { "Lamp", "active", { { 0, false }, { 0.4, true } } } }, seconds = 0.8, loop = true, layer = 1 },
      },
      transitions = { { "Shut", "Opening", trigger = "Open" }, { "Opening", "Open" },
                      { "Open", "Shut", when = { open = false } } },
    },
    object "Door", object "Lamp",
  })");
  const Ref<SceneObject> bay = Instantiate(Assets::Template("Bay"));
  const Ref<Animator> animator = bay->GetComponent<Animator>();

  animator->SetTrigger("Open");
  RunSeconds(0.5f);
  EXPECT_NEAR(bay->Child(0)->EulerAngles().x, 40, 1e-2f);
  EXPECT_TRUE(bay->Child(1)->IsActive());
  RunSeconds(0.6f);
  EXPECT_TRUE(animator->GetBool("open") && animator->IsInState("Open"));
  EXPECT_FALSE(bay->Child(1)->IsActive());

  animator->SetBool("open", false);
  RunSeconds(0.2f);
  EXPECT_TRUE(animator->IsInState("Shut"));
  EXPECT_EQ(bay->Child(0)->EulerAngles().x, 0);
}

TEST_F(Animators, ASequenceResumesAfterAPauseAndABadTrackIsAFaultOfTheData) {
  LoadScene(R"(return {
    object "Bad" { AnimationSequence { clip = { tracks = { { ".", "Lamp.glow", { { 0, 1 } } } } } } },
    object "Logo" { AnimationSequence { playOnEnable = false,
                                        clip = { tracks = { { ".", "scale", { { 0, 0 }, { 2, 4, "Linear" } } } } } } },
  })");
  // The track asks for a component that its object lacks. That is a single reported error, and the
  // other object in the scene still works.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no Lamp")));

  const Ref<AnimationSequence> sequence = Find<AnimationSequence>("Logo");
  for (int round = 0; round < 2; ++round) {
    sequence->Play();
    RunSeconds(0.5f);
    sequence->Pause();
    RunSeconds(3);
  }
  // Two plays of 0.5 s make one second of a 2 s rise from 0 to 4, hence 2. Starting over would
  // give 1, and counting the pauses would give 4.
  EXPECT_THAT(sequence->Owner().LocalScale(), IsNear(Vec3(2)));
}

}  // namespace

}  // namespace zelmar
