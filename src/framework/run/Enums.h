/*
 * Closed sets of choices for items, controls, factions, weapons, ammunition and levels, shared by
 * the rest of the game.
 */
#pragma once

namespace zelmar {

namespace Enums {
// With None first, a value-initialised item type is None, so no purchase is chosen by accident.
enum class PurchaseItemTypes { None, Jet, Skin };
/// As stored under "SelectedControls".
enum class Controls { Joystick, Touchpad, Gyro };
enum class Hangars { None, Garage, Island, AircraftCarrier };
enum class Factions { None, Ally, Enemy, Neutral };
enum class MissileLaunchers { None, Airplane, Turret, Ship };
enum class MissileTypes { None, AirToAir, AirToSurface, SurfaceToAir, SurfaceToSurface, AntiTank, AntiShip };
}  // namespace Enums

enum class ItemState { Locked, Unlocked, Selected, Owned, ComingSoon };
enum class EnmAmmoTypes { Bullet, BasicMissile, MultiMissile, SuperMissile, Flares };
// Each level type names one theatre or one mix of them; the values are not bit flags and cannot be
// combined.
enum class EnmLevelTypes { Air, Ground, Sea, GroundAir, SeaAir, GroundSea, GroundSeaAir };

}  // namespace zelmar
