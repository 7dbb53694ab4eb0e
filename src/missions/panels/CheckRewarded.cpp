/*
 * Chooses between the plain buttons and those with the rewarded ad, depending on the level.
 * GameManager hands FncOnEnable to the experience animation as a callback.
 */
#include "missions/panels/CheckRewarded.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "missions/managers/GameManager.h"

namespace zelmar {

void CheckRewarded::Describe(TypeInfo<CheckRewarded>& type) {
  type.Field("normalButtons", &CheckRewarded::normalButtons)
      .Field("rewardedAdButtons", &CheckRewarded::rewardedAdButtons)
      .Operation("FncOnEnable", &CheckRewarded::FncOnEnable);
}

// A scene run by another manager has no doubled reward to offer.
void CheckRewarded::FncOnEnable() {
  const Ref<GameManager> game = GameManager::Instance;
  const bool doubled = game && game->levelHas2x;
  normalButtons->SetActive(!doubled);
  rewardedAdButtons->SetActive(doubled);
}

// Hides both sets, so that a reopened panel shows no old choice before FncOnEnable runs again.
void CheckRewarded::OnDisable() {
  normalButtons->SetActive(false);
  rewardedAdButtons->SetActive(false);
}

}  // namespace zelmar
