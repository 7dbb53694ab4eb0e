#pragma once

#include "missions/managers/Game.h"
#include "weapons/pools/PoolItem.h"

namespace zelmar {

/// Runs the training flight, one step at a time.
class TutorialManager : public Game {
 public:
  /// Goes on if the present step has been shown.
  virtual void TryToShowNextTutorialStep() = 0;
  virtual void WatchAdToSkipTutorial() = 0;
  // The panel that offers the choice of controls.
  virtual void ChangeSensitivity_CS() = 0;
  virtual void ConfirmSelection() = 0;
  std::string GetBasicMissileName() const { return generalMissiles[SRM]->Name(); }
  std::string GetMultiMissileName() const { return specialMissiles[LRM]->Name(); }

  static inline Ref<TutorialManager> Instance;

  bool IsRingPathOn = false;
};

}  // namespace zelmar
