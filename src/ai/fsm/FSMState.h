#pragma once

#include <list>
#include <string>

#include "ai/fsm/FSMTransition.h"

namespace zelmar {

/// One behaviour of a `FiniteStateMachine`, and the ways out of it.
class FSMState {
 public:
  virtual ~FSMState() = default;

  /// The name of the state's class.
  std::string Name() const;

  /// Null when it is refused.
  FSMTransition* AddTransition(FSMState* next, const FSMConditions& conditions);
  void DeleteTransition(const FSMTransition* transition);

  /// Whether a transition is open. The one added first wins.
  bool OnCheckTransition();
  FSMState* GetToNextFSMState() const { return m_ToNextFSMState; }

  /// The ways out, in the order they are tried.
  const std::list<FSMTransition>& FSMTransitionList() const { return m_FSMTransitionList; }
  void FSMTransitionList(std::list<FSMTransition> transitions) {
    m_FSMTransitionList = std::move(transitions);
  }

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

 private:
  std::list<FSMTransition> m_FSMTransitionList;
  FSMState* m_ToNextFSMState = nullptr;
};

class FSMEntry : public FSMState {};
class FSMExit : public FSMState {};

}  // namespace zelmar
