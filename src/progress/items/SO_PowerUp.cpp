/*
 * Registers power-ups and the manager asset that tells them apart, and fetches that manager for
 * callers.
 */
#include "progress/items/SO_PowerUp.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void SO_PowerUp::Describe(TypeInfo<SO_PowerUp>& type) {
  type.Base<SO_Item>().Field("Duration", &SO_PowerUp::Duration).Field("Vfx", &SO_PowerUp::Vfx);
}

void SO_PowerUpsManager::ClsPowerUps::Describe(TypeInfo<ClsPowerUps>& type) {
  // The registered names are plain strings, so renaming a member leaves its old name here unless
  // both are changed.
  type.Field("Invincibe", &ClsPowerUps::Invincibe)
      .Field("Invisibe", &ClsPowerUps::Invisibe)
      .Field("Magnet", &ClsPowerUps::Magnet)
      .Field("Shield", &ClsPowerUps::Shield)
      .Field("SuperSpeed", &ClsPowerUps::SuperSpeed);
}

void SO_PowerUpsManager::Describe(TypeInfo<SO_PowerUpsManager>& type) {
  type.Field("_powerUpsCls", &SO_PowerUpsManager::_powerUpsCls)
      .ReadOnly("PowerUpsCls", &SO_PowerUpsManager::PowerUpsCls);
}

// Asked of Assets on each call; no reference is kept here.
Ref<SO_PowerUpsManager> SO_PowerUpsManager::Instance() { return Assets::Singleton<SO_PowerUpsManager>(); }

}  // namespace zelmar
