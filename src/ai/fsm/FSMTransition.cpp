/*
 * Keeps the conditions of a transition and tests whether they all hold.
 */
#include "ai/fsm/FSMTransition.h"

#include "engine/core/Names.h"
#include "platform/Log.h"

namespace zelmar {
namespace {
constexpr char kName[] = "FSMTransition";

std::string NameOf(const IFSMTransitionCondition& condition) { return ShortName(typeid(condition)); }
}  // namespace

FSMTransition::FSMTransition(FSMState& next, const FSMConditions& conditions) : m_NextFSMState(next) {
  // Goes through the check for duplicates, so a condition listed twice is logged and kept once.
  for (const FSMCondition& condition : conditions) AddFSMTransitionCondition(condition);
}

bool FSMTransition::CheckTransitionList() const {
  // Stops at the first condition that fails. An empty list gives true, so removing the last
  // condition leaves the transition open.
  return std::ranges::all_of(m_FSMTransitionConditionList, &IFSMTransitionCondition::CheckCondition);
}

void FSMTransition::AddFSMTransitionCondition(const FSMCondition& condition) {
  // Shared pointers are compared by address, so two separate conditions of one class can both be
  // added.
  if (m_FSMTransitionConditionList.Contains(condition)) {
    return LogError("The fsmTransition : {} aleady have the fSMTransitionCondition : {}", kName,
                    NameOf(*condition));
  }
  m_FSMTransitionConditionList.push_back(condition);
}

void FSMTransition::RemoveFSMTransitionCondition(const FSMCondition& condition) {
  if (m_FSMTransitionConditionList.Remove(condition)) return;
  LogError("The fsmTransition : {} do not have the fSMTransitionCondition : {}", kName, NameOf(*condition));
}

}  // namespace zelmar
