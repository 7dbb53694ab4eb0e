#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// Gives the pass screen its buttons: with the offer to double the cash on the levels that have it.
class CheckRewarded : public Component {
 public:
  static void Describe(TypeInfo<CheckRewarded>& type);

  void FncOnEnable();

  Ref<SceneObject> normalButtons, rewardedAdButtons;

 private:
  void OnDisable() override;
};

}  // namespace zelmar
