/*
 * Tests jobs and stacks, which work through a list of tasks by triggering an event for each and
 * waiting until that event reports success or failure. The fixture writes a helper that builds
 * such tasks on the events A, B and C. A test starts a job, reports through the events or lets
 * time run, and compares the logged names: "A" means the task was performed, "A_Pass" and "A_Fail"
 * how it ended. Taking the names empties the log, so each comparison covers only what happened
 * since the last one. Jobs come as assets and as scene components, and the remaining tests cover
 * event assets, listeners and components that merely hold data.
 */
#include "framework/app/InternetManager.h"
#include "framework/events/EventExecuter.h"
#include "framework/events/SO_Event.h"
#include "framework/jobs/EventStack.h"
#include "framework/jobs/JobHandler.h"
#include "framework/jobs/JobsManager.h"
#include "framework/jobs/SO_JobsManager.h"
#include "framework/jobs/TaskOrganizer.h"
#include "framework/jobs/TestHandler.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace zelmar {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class JobsTest : public EngineTest {
 protected:
  JobsTest() {
    // The event and its log name are the same unless options, merged last, replace them. With a
    // report such as "Passed" the task answers itself as soon as it is performed; without one it
    // waits for the test to answer.
    WriteData("kit/tasks", R"(
      return function(name, report, options)
        return merge({ SoEvent = name, FirebaseLogEvent = name, ToProcess = report and call(asset(name), report) },
                     options or {})
      end)");
  }

  /// `task(name, report, options)` makes a task on the event A, B or C.
  Ref<SO_JobHandler> Job(const std::string& fields = {}) {
    // Each call writes the whole asset file anew, with the fields pasted into the job. The table
    // `timed` can be passed as options and gives a task two seconds to report.
    WriteData("assets/test", R"(
      local task, timed = require "kit/tasks", { HasTimeLimit = true, AllottedTime = 2 }
      return { SO_Event "A" {}, SO_Event "B" {}, SO_Event "C" {}, SO_JobHandler "Job" { )" +
                                 fields + " } }");
    return Assets::Load<SO_JobHandler>("Job");
  }

  // The job made first is not used; the call is there to write the events A, B and C that the
  // scene's tasks name. The component text may hold several components or child objects.
  void SceneWith(const std::string& component) {
    Job();
    LoadScene("local task = require 'kit/tasks' return object 'Runner' { " + component + " }");
  }

  // Loads the asset by the name the tasks use, so a report made on it reaches the task that waits.
  static Ref<SO_Event> Named(const std::string& name) { return Assets::Load<SO_Event>(name); }

  LoggedEvents events;
};

TEST_F(JobsTest, AJobGoesOnAfterFailuresAndSkipsWhatIsOff) {
  const auto job =
      Job(R"(_tasks = { task("A", "Failed"), task("B", "Failed", { IsOn = false, DelayBeforeExecution = 1 }),
                                     task("C", nil, { FirebaseLogEvent = "" }) })");
  // With game time stopped, B's delay can only run out in real time.
  Time::SetScale(0);
  job->FncStart();
  EXPECT_THAT(events.Take(), ElementsAre("A", "A_Fail"));
  RunSeconds(1.1f);
  Named("A")->Passed();
  Named("C")->Passed();
  // B is off, yet it takes its one-second delay and is then logged as passed. A's late success
  // adds nothing, since A has already failed. C has an empty log name, so its start leaves no
  // entry and its success leaves "_Pass".
  EXPECT_THAT(events.Take(), ElementsAre("B_Pass", "_Pass"));
  EXPECT_TRUE(job->IsAllTasksCompleted());
  EXPECT_FALSE(job->IsAllTasksPassed());

  // Nothing told this job that its tasks must all pass, so the failed A is not performed again.
  job->RetryToDoJob();
  EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(JobsTest, ATimedTaskThatReportsAtOnceLeavesTheNextOneItsLimit) {
  const auto job = Job(R"(_tasks = { task("A", "Passed", timed), task("B", nil, timed), task("C") })");
  job->FncStart();
  // B starts at the same moment as A, which answers at once. B's two seconds are therefore still
  // open at 1.9 and over at 2.0.
  RunSeconds(1.9f);
  EXPECT_THAT(events.Take(), ElementsAre("A", "A_Pass", "B"));
  RunSeconds(0.2f);
  // Too late: B has timed out and the job has gone on to C, so this success must not be logged.
  Named("B")->Passed();
  EXPECT_THAT(events.Take(), ElementsAre("B_Fail", "C"));
}

TEST_F(JobsTest, ATaskThatThrowsStillTimesOut) {
  const auto job = Job(R"(_tasks = { task("A", nil, timed) })");
  // The failure comes while the task is being performed. It is reported as an error, and the time
  // limit must still run, or the job would wait for ever.
  job->_tasks[0].ToProcess += [] { throw std::runtime_error("no such service"); };
  job->FncStart();
  RunSeconds(2.1f);
  EXPECT_TRUE(job->IsAllTasksCompleted());
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(JobsTest, TheNetworksReturnRepeatsAFailedJobFromItsFirstTaskAlsoDuringARepeat) {
  const auto job = Job(R"(_isAllTasksMustPass = true, _tasks = { task("A", "Passed"), task("B") })");
  const auto catalogue = SO_JobsManager::Instance();
  catalogue->_mustDoJobsCls = {{job, job}};
  catalogue->FncStart();
  // Raises the network's signal directly, without touching the device's own state.
  const auto networkIs = [](bool on) { InternetManager::InternetConnectionStateChanged->Invoke(on); };

  // The job has not been done yet, so there is no failure to repeat.
  networkIs(true);
  EXPECT_THAT(events.Take(), IsEmpty());
  catalogue->DoJob(job);
  Named("B")->Failed();
  events.Take();
  networkIs(false);
  networkIs(true);
  // Back again while the repeat waits on B: the repeat begins anew, and the abandoned wait reports nothing.
  networkIs(true);
  Named("B")->Passed();
  networkIs(true);
  // The first three names come from the network's return after the loss, the next three from the
  // return while B waits, and then there is one B_Pass. A second B_Pass would mean the abandoned
  // wait had reported too. The last return adds nothing because the job has passed.
  EXPECT_THAT(events.Take(), ElementsAre("A", "A_Pass", "B", "A", "A_Pass", "B", "B_Pass"));
  EXPECT_TRUE(job->IsAllTasksPassed());
}

TEST_F(JobsTest, ARepeatBegunAgainPerformsTheTaskItLeftOnlyOnce) {
  const auto job = Job(
      R"(_isAllTasksMustPass = true, _tasks = { task("A", nil, { DelayBeforeExecution = 1 }), task("B", "Passed") })");
  const auto catalogue = SO_JobsManager::Instance();
  catalogue->_mustDoJobsCls = {{job, job}};
  catalogue->FncStart();
  catalogue->DoJob(job);
  RunSeconds(1.1f);
  Named("A")->Failed();
  EXPECT_THAT(events.Take(), ElementsAre("A", "A_Fail", "B", "B_Pass"));

  InternetManager::InternetConnectionStateChanged->Invoke(true);
  // Halfway through A's delay. The abandoned repeat would perform A at 1.0 seconds and the new one
  // does so at 1.5; the check comes at 1.6, after both moments, so a single "A" shows that the
  // first was dropped.
  RunSeconds(0.5f);
  InternetManager::InternetConnectionStateChanged->Invoke(true);
  RunSeconds(1.1f);
  EXPECT_THAT(events.Take(), ElementsAre("A"));
}

TEST_F(JobsTest, AnEventAssetNeverRaisesItsEngineEvent) {
  // The engine event of "Old" is wired to trigger "Logged", which would leave "Engine" in the log.
  // An empty log after all three calls shows that it is never raised.
  WriteData("assets/test", R"(return {
    SO_Event "Logged" { _firebaseLogEvent = "Engine" },
    SO_Event "Old" { _description = "From before", _registeredToDetail = "No one", _calledByDetail = "No one",
                     EngineEvent = call(asset "Logged", "TriggerEvent") },
  })");
  const Ref<SO_Event> old = Named("Old");
  old->TriggerEvent();
  old->Passed();
  old->Failed();
  EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(JobsTest, ASceneJobThatMustPassRepeatsItsFailuresOnceAFrame) {
  SceneWith(
      R"(JobHandler { _isAllTasksMustPass = true, _tasks = { task("A", "Passed"), task("B", "Failed") } })");
  const auto job = Find<JobHandler>("Runner");
  int ends = 0;
  job->_onJobEnd += [&ends] { ++ends; };
  job->FncStart();
  RunFrames();
  // The first four names are the start, the last three the repeat. A has passed and is not
  // performed again, though its pass is logged once more; B is performed anew.
  EXPECT_THAT(events.Take(), ElementsAre("A", "A_Pass", "B", "B_Fail", "A_Pass", "B", "B_Fail"));
  EXPECT_EQ(ends, 0);

  // A task that is off counts as passed, so the next repeat can end the job. The component then
  // goes away, which the reference shows by testing false.
  job->_tasks[1].IsOn = false;
  RunFrames(2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(job);
}

TEST_F(JobsTest, ASceneJobWithAFailureEndsButHasNotPassed) {
  // The job starts by itself and ends during the load, before a test could add a handler, so its
  // end renames the object. Finding "Ended" proves that the end was raised.
  SceneWith(
      R"(JobHandler { _autoStart = true, _tasks = { task("A", "Failed") }, _onJobEnd = call(".", "name", "Ended") })");
  EXPECT_FALSE(Find<JobHandler>("Ended")->IsAllTasksPassed());
}

TEST_F(JobsTest, AStackWaitsForSuccessOnlineAndSkipsOffline) {
  SceneWith(
      R"(EventStack { _steps = { task "A", task "B", task("C", nil, { IsSkipIfNoInternet = false }) } })");
  const auto stack = Find<EventStack>("Runner");
  stack->FncStart();
  // Online, a failure is logged and the stack stays at A.
  stack->CurrentTaskCompleted(Named("A"), false);
  EXPECT_EQ(stack->CurrentTaskIndex(), 0);

  platform.GetDevice().Facts().reachable = false;
  stack->CurrentTaskCompleted(Named("A"), false);
  stack->FncOnDestroy();
  // The second A_Fail was reported offline and let the stack go on to B and C. The log is read
  // once, after FncOnDestroy, so it covers the whole run.
  EXPECT_THAT(events.Take(), ElementsAre("A", "A_Fail", "A_Fail", "B", "B_Pass", "C", "C_Pass"));
}

TEST_F(JobsTest, SceneJobsAndStacksGoOnFromTheIndexTheirDataGivesAndShowTheirProgress) {
  SceneWith(R"(JobHandler { _currentTaskIndex = 1,
                            _tasks = { task("A", "Passed", { IsPassed = true }), task("B", "Passed"), task "C" } },
               EventStack { _currentTaskIndex = 2, _steps = { task "A", task "B", task("C", nil, { IsCompleted = true }) } },
               JobsManager { _jobs = { "." } })");
  const Ref<JobHandler> job = Find<JobHandler>("Runner");
  const Ref<EventStack> stack = Find<EventStack>("Runner");
  EXPECT_TRUE(job->_tasks[0].IsPassed) << "data may record a task's outcome";
  EXPECT_TRUE(stack->_steps[2].IsCompleted);
  // Drops whatever loading may have logged, so that only the two starts count.
  events.Take();
  job->FncStart();
  stack->FncStart();
  // The job begins at index 1, so A is left out: B passes and C waits. The last "C" is the
  // stack's, which begins at index 2.
  EXPECT_THAT(events.Take(), ElementsAre("B", "B_Pass", "C", "C")) << "a start keeps the index";

  const auto read = [](Object& object, const char* field) {
    return object.ReflectedType().FindField(field)->Get(object);
  };
  EXPECT_EQ(read(*job, "length").AsInteger(), 3);
  EXPECT_EQ(read(*job, "_currentTaskIndex").AsInteger(), 2);
  EXPECT_FALSE(read(*job, "_isAllTasksCompleted").AsBool());
  EXPECT_FALSE(read(*job, "_isAllTasksPassed").AsBool());
  EXPECT_EQ(read(*job, "Tasks").AsList().size(), 3u);
  EXPECT_EQ(read(*stack, "length").AsInteger(), 3);
  EXPECT_FALSE(read(*stack, "_isAllTasksCompleted").AsBool());
  EXPECT_FALSE(stack->_steps[2].IsCompleted) << "a start opens every step again";
  EXPECT_EQ(read(*stack, "Steps").AsList().size(), 3u);

  const Ref<JobsManager> manager = Find<JobsManager>("Runner");
  EXPECT_TRUE(read(*manager, "_tasks").AsList().empty()) << "no job has been started through it";
  manager->TryJob(0);
  const Value current = read(*manager, "_currentJob");
  // Stops here if the value is not a handle, since the next line follows the pointer.
  ASSERT_TRUE(current.If<Handle>());
  EXPECT_EQ(current.If<Handle>()->Find(), job.Get());
  EXPECT_EQ(read(*manager, "_tasks").AsList().size(), 3u);
}

TEST_F(JobsTest, ATriggerReachesTheListenersThatWereEnabledWhenItBegan) {
  SceneWith(
      R"(object "First" { EventListener { _soEvent = "A", _serialEvent = call("Second", "SetActive", false) } },
               object "Second" { EventListener { _soEvent = "A", _serialEvent = call(asset "B", "TriggerEvent") } })");
  int heard = 0;
  Named("B")->RegisterEvent([&heard] { ++heard; });
  // First switches Second off while A is still being raised, yet Second is heard because it was
  // enabled when the trigger began. In the next trigger it is off, so the count stays at 1.
  Named("A")->TriggerEvent();
  Named("A")->TriggerEvent();
  EXPECT_EQ(heard, 1);
}

TEST_F(JobsTest, TheSceneDataHoldersLoadAsWrittenAndDoNothingByThemselves) {
  int raised = 0;
  platform.GetDevice().Facts().debugBuild = true;  // a test handler leaves other builds
  Restart();
  LoadScene(R"(return object "Holders" {
    EventExecuter {
      _count = 1,
      _tasks = { { Name = "Wave", DelayBeforeCompletion = 2,
                   RandomEvents = { { Name = "Pick", Events = { call(".", "TaskOrganizer.PerformTasks") } } },
                   OnExecution = call(".", "TaskOrganizer.TaskCompleted") } },
    },
    TaskOrganizer { _curTaskIndex = 3 },
    TimelineHandler {},
    TestHandler { _tasksInStart = { { Name = "Kill", Description = "Destroys the nearest enemy", KeyCode = "K" } } },
  })");
  ASSERT_THAT(TakeErrors(), IsEmpty());
  const Ref<EventExecuter> executer = Find<EventExecuter>("Holders");
  const ClsEvent& wave = executer->_tasks[0];
  EXPECT_TRUE(wave.IsOn) << "an entry is on unless the data says otherwise";
  EXPECT_TRUE(wave.RandomEvents[0].IsOn);
  EXPECT_EQ(wave.DelayBeforeCompletion, 2);
  executer->PlayRandomEvent();
  // Together with the call below this runs the organizer's two operations through the data; both
  // must be found by name and report no error.
  wave.OnExecution.Invoke();
  wave.RandomEvents[0].Events[0].Invoke();
  EXPECT_THAT(TakeErrors(), IsEmpty());

  const Ref<TaskOrganizer> organizer = Find<TaskOrganizer>("Holders");
  EXPECT_EQ(organizer->_curTaskIndex, 3);
  organizer->PerformTask([&raised] { ++raised; });
  organizer->PerformTask({});
  EXPECT_EQ(raised, 1) << "an action is passed on, a missing one is skipped";
  EXPECT_FALSE(TaskOrganizer::Instance) << "nothing makes an organizer the instance";
  EXPECT_EQ(Find<TestHandler>("Holders")->_tasksInStart[0].Description, "Destroys the nearest enemy");
}

}  // namespace

}  // namespace zelmar
