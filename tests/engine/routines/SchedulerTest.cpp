/*
 * Checks how routines wait, end and pass on failures. The worker's coroutines leave their progress
 * in count and done, which the tests compare after running frames of simulated time. A routine is
 * started either on a component, and so ends with its object's activity, or by the scheduler
 * directly with an optional owner.
 */
#include "engine/routines/Scheduler.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Component {
  Routine Count(float intervalSeconds) {
    // The wait stands in the loop's step, so the count reaches 1 as soon as the routine starts.
    for (;; co_await Seconds(intervalSeconds)) ++count;
  }

  Routine StopItself() {
    // The string lives in the coroutine's frame. Reading it after the routine has stopped itself
    // shows that the frame lasts until the next wait.
    const std::string local(100, 'x');
    co_await NextFrame();
    Owner().SetActive(false);
    count = static_cast<int>(local.size());
    co_await NextFrame();
    count = -1;
  }

  Routine Inner(bool fails) {
    co_await Seconds(1);
    if (fails) throw std::runtime_error("engine fire");
  }

  Routine Outer() {
    co_await Inner(false);
    ++count;
    co_await Inner(true);
    ++count;
  }

  Routine After(RoutineHandle other) {
    // Waiting ends even when the other routine failed.
    co_await other;
    done = true;
  }

  void Finish() { done = true; }

  int count = 0;
  bool done = false;
};

class Routines : public EngineTest {
 protected:
  Ref<Worker> worker = Spawn("Worker")->AddComponent<Worker>();
};

TEST_F(Routines, APauseHoldsGameWaitsButNotRealOnes) {
  worker->StartRoutine(worker->Count(1));
  Scheduler::After(RealSeconds(2), {worker.Get(), &Worker::Finish});
  EXPECT_EQ(worker->count, 1);

  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(worker->count, 1);
  EXPECT_TRUE(worker->done);

  Time::SetScale(1);
  // One second is 60 frames, and the pause used up none of them.
  RunFrames(59);
  EXPECT_EQ(worker->count, 1);
  RunFrames();
  EXPECT_EQ(worker->count, 2);
}

TEST_F(Routines, DeactivationEndsHostedRoutinesButNotDelayedCalls) {
  const RoutineHandle counting = worker->StartRoutine(worker->Count(1));
  worker->CallLater(1, {worker.Get(), &Worker::Finish});
  worker->SetEnabled(false);
  // Disabling the component alone does not end its routines; deactivating its object does.
  EXPECT_TRUE(counting.IsRunning());

  worker->Owner().SetActive(false);
  RunSeconds(2);
  EXPECT_FALSE(counting.IsRunning());
  EXPECT_TRUE(worker->done);
}

TEST_F(Routines, ARoutineStoppedWhileItRunsGoesOnToItsNextWait) {
  worker->StartRoutine(worker->StopItself());
  RunFrames(5);
  EXPECT_EQ(worker->count, 100);
}

TEST_F(Routines, AnOwnerIsTestedOnlyWhenAStepIsDue) {
  const Ref<SceneObject> owner = Spawn("Owner");
  const RoutineHandle counting = Scheduler::Start(worker->Count(1), {.owner = owner});
  owner->SetActive(false);
  RunSeconds(0.5f);
  owner->SetActive(true);
  RunSeconds(1);
  owner->SetActive(false);
  RunSeconds(1);
  // Steps fall due at 0, 1 and 2 seconds. The owner is inactive up to 0.5, which goes unnoticed,
  // active at 1, and inactive at 2, where the routine ends.
  EXPECT_EQ(worker->count, 2);
  EXPECT_FALSE(counting.IsRunning());
}

TEST_F(Routines, AMethodIsNotResumedOnceItsObjectIsGone) {
  const RoutineHandle counting = Scheduler::Start(worker->Count(0));
  Destroy(worker);
  RunFrames(2);
  EXPECT_FALSE(counting.IsRunning());
}

TEST_F(Routines, AwaitedRoutinesRunInTurnAndPassTheirExceptionsUp) {
  worker->StartRoutine(worker->After(worker->StartRoutine(worker->Outer())));
  RunSeconds(1.5f);
  EXPECT_EQ(worker->count, 1);
  EXPECT_FALSE(worker->done);
  RunSeconds(1);
  // The second Inner throws at 2 seconds, which skips the last increment in Outer.
  EXPECT_EQ(worker->count, 1);
  EXPECT_TRUE(worker->done);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Worker on \"/Worker\", in a routine: engine fire")));
}

}  // namespace

}  // namespace zelmar
