/*
 * Holds a state's ways out and picks the first open one for the machine to follow.
 */
#include "ai/fsm/FSMState.h"

#include "engine/core/Names.h"
#include "platform/Log.h"

namespace zelmar {

std::string FSMState::Name() const { return ShortName(typeid(*this)); }

FSMTransition* FSMState::AddTransition(FSMState* next, const FSMConditions& conditions) {
  if (!next) {
    LogError("nextFSMState can not be null");
    return nullptr;
  }
  if (conditions.empty()) {
    LogError("FSMTransitionConditionArray can not be null or Empty");
    return nullptr;
  }
  // A std::list does not move its elements, so this pointer stays good as others come and go, and
  // DeleteTransition can find the transition by address.
  return &m_FSMTransitionList.emplace_back(*next, conditions);
}

void FSMState::DeleteTransition(const FSMTransition* transition) {
  if (!transition) return LogError("FSMTransition can not be null");
  if (m_FSMTransitionList.remove_if([transition](const FSMTransition& own) { return &own == transition; }) ==
      0)
    LogError("{} do not have the fSMTransition : FSMTransition", Name());
}

bool FSMState::OnCheckTransition() {
  const auto open = std::ranges::find_if(m_FSMTransitionList, &FSMTransition::CheckTransitionList);
  if (open == m_FSMTransitionList.end()) return false;
  // Set only on success, so read GetToNextFSMState only after a true result.
  m_ToNextFSMState = &open->GetNextFSMState();
  return true;
}

}  // namespace zelmar
