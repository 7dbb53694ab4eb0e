/*
 * Runs small state graphs and compares what their states wrote to a journal, step by step.
 * Switches stand in for the conditions, so a test opens or shuts a transition by hand between
 * steps. The last test instead misuses the graph and compares the problems logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/fsm/FiniteStateMachine.h"
#include "support/LoggedProblems.h"

namespace zelmar {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// A condition that the test keeps a shared pointer to, so it can flip it after the transition is
// built.
class Switch : public IFSMTransitionCondition {
 public:
  bool CheckCondition() const override { return on; }
  bool on = false;
};

// Writes each of its callbacks to a journal it only refers to, so the journal must outlive the
// state.
class Recorded : public FSMState {
 public:
  Recorded(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}

  void OnEnter() override { m_Journal.push_back("enter " + m_Name); }
  void OnUpdate() override { m_Journal.push_back("update " + m_Name); }
  void OnExit() override { m_Journal.push_back("exit " + m_Name); }

 private:
  std::string m_Name;
  Journal& m_Journal;
};

// A state machine together with the journal that its states share.
struct Machine {
  FSMState* Add(const std::string& name) { return machine.CreateState<Recorded>(name, journal); }
  /// What the next step does.
  Journal Step() {
    // Cleared first, so that the result holds this step's callbacks alone.
    journal.clear();
    machine.OnUpdate();
    return journal;
  }

  // Declared before the machine, and so destroyed after it, since the states hold a reference to
  // it.
  Journal journal;
  FiniteStateMachine machine;
};

// The first transition added wins a tie; the state entered is updated in the same step, and a restart
// leaves the state without its exit.
TEST(StateMachine, TakesOneTransitionAStepInTheOrderItWasAdded) {
  Machine m;
  FSMState* patrol = m.Add("Patrol");
  FSMState* chase = m.Add("Chase");
  FSMState* attack = m.Add("Attack");
  const auto seen = std::make_shared<Switch>(), close = std::make_shared<Switch>();
  m.machine.CreateFSMStateToAnotherFSMStateTransition(patrol, chase, {seen});
  m.machine.CreateFSMStateToAnotherFSMStateTransition(patrol, attack, {close});
  m.machine.CreateFSMStateToAnotherFSMStateTransition(chase, attack, {seen, close});
  m.machine.SetDefaultState(patrol);
  m.machine.OnInitialize();

  EXPECT_THAT(m.Step(), ElementsAre("enter Patrol", "update Patrol"));
  EXPECT_THAT(m.Step(), ElementsAre("update Patrol"));
  // Both ways out of Patrol open at once, and Chase wins because its transition was added first.
  seen->on = close->on = true;
  EXPECT_THAT(m.Step(), ElementsAre("exit Patrol", "enter Chase", "update Chase"));
  // The name reported is that of the state's class, the same for each state here; only the journal
  // tells them apart.
  EXPECT_EQ(m.machine.OutputCurrentStateName(), "Recorded");
  // Both conditions of this transition were on during the last step too, but that step had already
  // taken its one transition.
  EXPECT_THAT(m.Step(), ElementsAre("exit Chase", "enter Attack", "update Attack"));
  EXPECT_THAT(m.Step(), ElementsAre("update Attack"));

  m.machine.OnRestart();
  EXPECT_EQ(m.machine.OutputCurrentStateName(), "FSMEntry");
  EXPECT_THAT(m.Step(), ElementsAre("enter Patrol", "update Patrol"));
}

// The list of ways out can be read and given back in another order, which then decides a tie.
TEST(StateMachine, TriesTheWaysOutInTheOrderOfTheListItIsGiven) {
  Machine m;
  FSMState* patrol = m.Add("Patrol");
  FSMState* chase = m.Add("Chase");
  FSMState* attack = m.Add("Attack");
  const auto open = std::make_shared<Switch>();
  open->on = true;
  m.machine.CreateFSMStateToAnotherFSMStateTransition(patrol, chase, {open});
  m.machine.CreateFSMStateToAnotherFSMStateTransition(patrol, attack, {open});
  // This is a copy: reversing it changes nothing in Patrol until the list is given back.
  std::list<FSMTransition> ways = patrol->FSMTransitionList();
  ASSERT_EQ(ways.size(), 2u);
  ways.reverse();
  patrol->FSMTransitionList(std::move(ways));

  // Asks the state directly, without a machine step. The check comes first because it settles
  // which state is next.
  ASSERT_TRUE(patrol->OnCheckTransition());
  EXPECT_EQ(patrol->GetToNextFSMState(), attack);
  EXPECT_EQ(&patrol->FSMTransitionList().front().GetNextFSMState(), attack);
}

// An any-state transition reaches the states added so far, save its target, the excluded ones and the end
// state; the end state leads to an exit that nothing leaves.
TEST(StateMachine, ReachesFromAnyStateOnlyThoseAlreadyInTheMachine) {
  Machine m;
  FSMState* patrol = m.Add("Patrol");
  FSMState* avoid = m.Add("AvoidHit");
  FSMState* die = m.Add("Die");
  const auto danger = std::make_shared<Switch>(), dead = std::make_shared<Switch>();
  const auto leave = std::make_shared<Switch>(), gone = std::make_shared<Switch>();
  // Die is excluded here, so danger cannot bring a fighter back from Die to AvoidHit.
  m.machine.CreateAnyFSMStateToFSMStateTransition(avoid, {die}, {danger});
  m.machine.CreateAnyFSMStateToFSMStateTransition(die, {dead});
  // Added after both any-state calls, so its only way out is the one to Patrol made below.
  FSMState* late = m.Add("Late");
  m.machine.CreateFSMStateToAnotherFSMStateTransition(late, patrol, {leave});
  m.machine.SetDefaultState(late);
  m.machine.SetEndState(die, {gone});
  m.machine.OnInitialize();

  // Both stay on from here, yet Late does not move until its own switch opens.
  danger->on = dead->on = true;
  EXPECT_THAT(m.Step(), ElementsAre("enter Late", "update Late"));
  EXPECT_THAT(m.Step(), ElementsAre("update Late"));
  leave->on = true;
  EXPECT_THAT(m.Step(), ElementsAre("exit Late", "enter Patrol", "update Patrol"));
  // Danger and death are both open to Patrol; AvoidHit wins because its any-state transition was
  // made first, and Die follows a step later.
  EXPECT_THAT(m.Step(), ElementsAre("exit Patrol", "enter AvoidHit", "update AvoidHit"));
  EXPECT_THAT(m.Step(), ElementsAre("exit AvoidHit", "enter Die", "update Die"));
  EXPECT_THAT(m.Step(), ElementsAre("update Die"));

  gone->on = true;
  EXPECT_THAT(m.Step(), ElementsAre("exit Die"));
  EXPECT_EQ(m.machine.OutputCurrentStateName(), "FSMExit");
  // The exit state is not a Recorded one, so it leaves nothing in the journal.
  EXPECT_TRUE(m.Step().empty());
}

// Each mistake must be logged and leave the graph usable for the calls that follow.
TEST(StateMachine, ReportsAndIgnoresMistakesInItsGraph) {
  LoggedProblems problems;
  Journal journal;
  // The machine is given the addresses of these locals, which are declared before it and so
  // outlive it. The stranger is never added to it.
  Recorded patrol("Patrol", journal), stranger("Stranger", journal);
  FiniteStateMachine machine;
  machine.AddState(&patrol);
  machine.AddState(&patrol);
  machine.AddState(nullptr);
  machine.SetDefaultState(&stranger);
  EXPECT_EQ(
      machine.CreateFSMStateToAnotherFSMStateTransition(&patrol, &stranger, {std::make_shared<Switch>()}),
      nullptr);
  EXPECT_EQ(patrol.AddTransition(&stranger, {}), nullptr);

  const auto open = std::make_shared<Switch>();
  // The state accepts a target that the machine does not know. The condition given twice is
  // reported and kept once, so the first removal empties the list and the second is reported.
  FSMTransition* way = patrol.AddTransition(&stranger, {open, open});
  ASSERT_NE(way, nullptr);
  way->RemoveFSMTransitionCondition(open);
  way->RemoveFSMTransitionCondition(open);
  EXPECT_TRUE(way->CheckTransitionList()) << "a transition without conditions is always open";
  // The stranger was refused as the default state, so there is nothing to start from: this logs
  // the last problem and the machine stays at its entry.
  machine.OnInitialize();

  // The lines follow the order of the calls above, and ElementsAre allows no others.
  EXPECT_THAT(
      problems.lines,
      ElementsAre("The finite state machine already have the state:Recorded", "the fsmState can not be null",
                  "The Recorded is not exist", "The nextFSMState:Recorded is not exist",
                  "FSMTransitionConditionArray can not be null or Empty",
                  "The fsmTransition : FSMTransition aleady have the fSMTransitionCondition : Switch",
                  "The fsmTransition : FSMTransition do not have the fSMTransitionCondition : Switch",
                  "nextFSMState can not be null"));
  EXPECT_EQ(machine.OutputCurrentStateName(), "FSMEntry");
}

}  // namespace
}  // namespace zelmar
