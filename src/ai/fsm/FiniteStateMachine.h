#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/fsm/FSMState.h"

namespace zelmar {

/// States, and the one of them that is current. Mistakes in building it are logged and ignored.
class FiniteStateMachine {
 public:
  /// Makes a state that lives as long as the machine, and adds it.
  template <std::derived_from<FSMState> State, class... Args>
  FSMState* CreateState(Args&&... args) {
    FSMState* state = m_OwnStates.emplace_back(std::make_unique<State>(std::forward<Args>(args)...)).get();
    AddState(state);
    return state;
  }
  void AddState(FSMState* state);
  void DeleteState(FSMState* state);
  void SetDefaultState(FSMState* state);
  /// The one state that leads to the exit.
  void SetEndState(FSMState* state, const FSMConditions& conditions);

  FSMTransition* CreateFSMStateToAnotherFSMStateTransition(FSMState* from, FSMState* to,
                                                           const FSMConditions& conditions);
  void DeleteFSMStateToAnotherFSMStateTransition(FSMState* from, const FSMTransition* transition);
  /// From the states added so far, save the end state and the excluded ones.
  void CreateAnyFSMStateToFSMStateTransition(FSMState* to, const List<FSMState*>& excluded,
                                             const FSMConditions& conditions);
  void CreateAnyFSMStateToFSMStateTransition(FSMState* to, const FSMConditions& conditions) {
    CreateAnyFSMStateToFSMStateTransition(to, {}, conditions);
  }

  /// Once, when the graph is complete.
  void OnInitialize();
  /// The state that is left does not hear of it.
  void OnRestart() { m_CurrentFSMState = &m_Entry; }
  /// Takes at most one transition, and then updates whichever state is current.
  void OnUpdate();
  void ExecuteCurrentFSMStateOnCheckTransition();
  void ExecuteCurrentFSMStateOnUpdate() { m_CurrentFSMState->OnUpdate(); }

  std::string OutputCurrentStateName() const { return m_CurrentFSMState->Name(); }

 private:
  /// Logs `complaint`, with the state's name in it, for a state that is not a member.
  bool Expect(FSMState* state, std::string_view complaint) const;

  std::vector<std::unique_ptr<FSMState>> m_OwnStates;
  List<FSMState*> m_FSMStateList;
  FSMEntry m_Entry;
  FSMExit m_Exit;
  FSMState* m_DefaultFSMState = nullptr;
  FSMState* m_EndFSMState = nullptr;
  FSMState* m_CurrentFSMState = &m_Entry;
};

}  // namespace zelmar
