/*
 * Builds a graph of states and steps through it. The methods that give a state a role or a
 * transition check through Expect that it has been added. OnInitialize then links the entry state
 * to the default one, and each OnUpdate tests the current state's transitions, follows the first
 * open one and updates the state it ends in.
 */
#include "ai/fsm/FiniteStateMachine.h"

#include "platform/Log.h"

namespace zelmar {
namespace {
constexpr char kNoState[] = "the fsmState can not be null";
constexpr char kUnknown[] = "The {} is not exist";
constexpr char kUnknownSource[] = "The fsmState:{} is not exist";
constexpr char kUnknownTarget[] = "The nextFSMState:{} is not exist";
}  // namespace

void FiniteStateMachine::AddState(FSMState* state) {
  if (!state) return LogError(kNoState);
  if (m_FSMStateList.Contains(state))
    return LogError("The finite state machine already have the state:{}", state->Name());
  m_FSMStateList.push_back(state);
}

void FiniteStateMachine::DeleteState(FSMState* state) {
  if (Expect(state, "The finite state machine do not have the state:{}")) m_FSMStateList.Remove(state);
}

void FiniteStateMachine::SetDefaultState(FSMState* state) {
  if (Expect(state, kUnknown)) m_DefaultFSMState = state;
}

void FiniteStateMachine::SetEndState(FSMState* state, const FSMConditions& conditions) {
  if (!Expect(state, kUnknown)) return;
  m_EndFSMState = state;
  state->AddTransition(&m_Exit, conditions);
}

FSMTransition* FiniteStateMachine::CreateFSMStateToAnotherFSMStateTransition(
    FSMState* from, FSMState* to, const FSMConditions& conditions) {
  if (!Expect(from, kUnknownSource) || !Expect(to, kUnknownTarget)) return nullptr;
  return from->AddTransition(to, conditions);
}

void FiniteStateMachine::DeleteFSMStateToAnotherFSMStateTransition(FSMState* from,
                                                                   const FSMTransition* transition) {
  if (Expect(from, kUnknownSource)) from->DeleteTransition(transition);
}

void FiniteStateMachine::CreateAnyFSMStateToFSMStateTransition(FSMState* to, const List<FSMState*>& excluded,
                                                               const FSMConditions& conditions) {
  if (!Expect(to, kUnknownTarget)) return;
  // The end state is known only once SetEndState has run, so call that first. The new transitions
  // go behind those a state already has and are tried after them.
  const List<FSMState*> neverSources{&m_Entry, &m_Exit, m_EndFSMState, to};
  for (FSMState* from : m_FSMStateList) {
    if (!neverSources.Contains(from) && !excluded.Contains(from)) from->AddTransition(to, conditions);
  }
}

void FiniteStateMachine::OnInitialize() {
  // SetDefaultState has to come first: a null default is refused here, and the entry state would
  // have no way out.
  m_Entry.AddTransition(m_DefaultFSMState, {std::make_shared<FSMDefaultTransitionCondition>()});
  AddState(&m_Entry);
  AddState(&m_Exit);
  OnRestart();
}

void FiniteStateMachine::OnUpdate() {
  ExecuteCurrentFSMStateOnCheckTransition();
  ExecuteCurrentFSMStateOnUpdate();
}

void FiniteStateMachine::ExecuteCurrentFSMStateOnCheckTransition() {
  if (!m_CurrentFSMState->OnCheckTransition()) return;
  // The old state is left before the pointer moves and the new one entered after, so each hook
  // runs on the right state.
  m_CurrentFSMState->OnExit();
  m_CurrentFSMState = m_CurrentFSMState->GetToNextFSMState();
  m_CurrentFSMState->OnEnter();
}

bool FiniteStateMachine::Expect(FSMState* state, std::string_view complaint) const {
  // AddState refuses null, so a null state is not found here and gets kNoState, which needs no
  // name.
  if (m_FSMStateList.Contains(state)) return true;
  WriteLog(LogLevel::Error, state ? fmt::format(fmt::runtime(complaint), state->Name()) : kNoState);
  return false;
}

}  // namespace zelmar
