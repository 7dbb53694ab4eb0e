#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// The hangar's reward adder, which lives on across scenes. Its adders refresh the menu's cash.
class RewardsManager : public Component {
 public:
  static void Describe(TypeInfo<RewardsManager>& type);

  void AddCoins(int awardCoins);
  void AddFlares(int number);
  void AddSRMissiles(int valToAdd);
  void AddLRMissiles(int valToAdd);
  void AddSuperMissiles(int valToAdd);
  void AddCrateItems(int valToAdd);
  void AddSpinWheelTickets(int valToAdd);

  static inline Ref<RewardsManager> Instance;

 private:
  void OnCreate() override;
};

}  // namespace zelmar
