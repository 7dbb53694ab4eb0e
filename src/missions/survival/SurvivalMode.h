#pragma once

#include "missions/managers/CombatMode.h"

namespace zelmar {

/// Runs the survival mode: wave after wave, until the player falls or quits.
class SurvivalMode : public CombatMode {
 public:
  /// Ends the run, with what it has earned.
  virtual void OnClickedQuit() = 0;

  static inline Ref<SurvivalMode> Instance;
};

}  // namespace zelmar
