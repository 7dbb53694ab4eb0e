#pragma once

#include <memory>
#include <string>

#include "engine/core/List.h"

namespace zelmar {

class FSMState;

class IFSMTransitionCondition {
 public:
  virtual ~IFSMTransitionCondition() = default;
  virtual bool CheckCondition() const = 0;
};

class FSMDefaultTransitionCondition : public IFSMTransitionCondition {
 public:
  bool CheckCondition() const override { return true; }
};

/// Conditions hold no state, so several transitions may share one.
using FSMCondition = std::shared_ptr<const IFSMTransitionCondition>;
using FSMConditions = List<FSMCondition>;

/// A way out of a state, open while all its conditions hold.
class FSMTransition {
 public:
  FSMTransition(FSMState& next, const FSMConditions& conditions);

  bool CheckTransitionList() const;
  void AddFSMTransitionCondition(const FSMCondition& condition);
  void RemoveFSMTransitionCondition(const FSMCondition& condition);
  FSMState& GetNextFSMState() const { return m_NextFSMState; }

 private:
  FSMState& m_NextFSMState;
  FSMConditions m_FSMTransitionConditionList;
};

}  // namespace zelmar
