/*
 * Registers the weapon types with the engine's reflection in a single call. The list runs folder
 * by folder, from effects to the radar's graphics, and alphabetically within each folder, in the
 * same order as the includes above it. Nothing is returned and no state is kept here; the function
 * is just the sequence of registrations.
 */
#include "weapons/WeaponsTypes.h"

#include "engine/reflection/TypeInfo.h"
#include "weapons/effects/AndroidVibrator.h"
#include "weapons/effects/BloodScreenEffect.h"
#include "weapons/effects/ClusterEmitter.h"
#include "weapons/effects/Effect.h"
#include "weapons/effects/FighterDogFight.h"
#include "weapons/effects/GaussianBlurScreenEffect.h"
#include "weapons/effects/TailFlame.h"
#include "weapons/effects/TrailLine.h"
#include "weapons/effects/TrailSmoke.h"
#include "weapons/flares/FighterFlaresSystem.h"
#include "weapons/gun/Bullet.h"
#include "weapons/gun/FighterMachineGunSystem.h"
#include "weapons/gun/MachineGunStateUISettings.h"
#include "weapons/health/DontGoThroughThings.h"
#include "weapons/health/FighterLifeSystem.h"
#include "weapons/hud/FighterHUDSystem.h"
#include "weapons/missiles/FighterMissileSystem.h"
#include "weapons/missiles/Missile.h"
#include "weapons/missiles/MissileStateUISettings.h"
#include "weapons/pools/Pool.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/PoolManager.h"
#include "weapons/radar/EnvironmentAreaSettings.h"
#include "weapons/radar/FighterRadarSystem.h"
#include "weapons/radar/FighterSateliteSystem.h"
#include "weapons/radar/graphics/UICircle.h"
#include "weapons/radar/graphics/UIGrid.h"
#include "weapons/radar/graphics/UIRectangle.h"
#include "weapons/radar/graphics/UIView.h"

namespace zelmar {

// A new type needs both its header among the includes and a line here; keeping the two lists in
// step makes a gap easy to spot.
void RegisterWeaponsTypes() {
  RegisterType<AndroidVibrator>();
  RegisterType<BloodScreenEffect>();
  RegisterType<ClusterEmitter>();
  RegisterType<Effect>();
  RegisterType<FighterDogFight>();
  RegisterType<GaussianBlurScreenEffect>();
  RegisterType<TailFlame>();
  RegisterType<TrailLine>();
  RegisterType<TrailSmoke>();
  RegisterType<FighterFlaresSystem>();
  // `Bullet` and `Missile` have entries of their own, while `Projectile`, which holds what they
  // share, has none in this list.
  RegisterType<Bullet>();
  RegisterType<FighterMachineGunSystem>();
  RegisterType<MachineGunStateUISettings>();
  RegisterType<DontGoThroughThings>();
  RegisterType<FighterLifeSystem>();
  RegisterType<FighterHUDSystem>();
  RegisterType<FighterMissileSystem>();
  RegisterType<Missile>();
  RegisterType<MissileStateUISettings>();
  RegisterType<Pool>();
  // The order is by folder and name, not by inheritance: `PoolItem` comes after `Bullet` and
  // `Missile`, although `Projectile` names it as its base.
  RegisterType<PoolItem>();
  RegisterType<PoolManager>();
  RegisterType<EnvironmentAreaSettings>();
  RegisterType<FighterRadarSystem>();
  RegisterType<FighterSateliteSystem>();
  RegisterType<UICircle>();
  RegisterType<UIGrid>();
  RegisterType<UIRectangle>();
  RegisterType<UIView>();
}

}  // namespace zelmar
