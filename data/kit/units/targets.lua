-- The units that no pilot flies, by the names that levels use.
--
--   hides    what the kill rules, which read the name, hide at its death: the unit ("self") or the
--            object above it ("parent"). Any other unit hides itself.
--   size     of the solid box, which stands on the ground or the waterline
--   death    "burns", "sinks" or "falls"
--   mounts   the model's places for turrets
--   lights   running lights, for a ship under way
return {
  ["Gun Turret"] = {
    model = "ground/GunTurret", scale = 4, size = { 30, 26, 30 }, life = 100, hides = "self", weapon = "gun",
  },
  ["Missile Turret"] = {
    model = "ground/MissileTurret", scale = 4, size = { 30, 28, 30 }, life = 100, hides = "self",
    weapon = "missiles",
  },
  -- A ship's are smaller, and its missiles lighter.
  ["Deck Gun Turret"] = {
    model = "ground/GunTurret", scale = 2.5, size = { 24, 22, 24 }, life = 100, hides = "self", weapon = "gun",
  },
  ["Deck Missile Turret"] = {
    model = "ground/MissileTurret", scale = 2.5, size = { 24, 22, 24 }, life = 100, hides = "self",
    weapon = "missiles", light = true,
  },
  ["Radar Tower"] = {
    model = "ground/RadarTower", scale = 3, size = { 50, 100, 50 }, life = 200, hides = "parent", spins = "Dish",
  },
  ["Army Base"] = { model = "ground/ArmyBase", scale = 2.5, size = { 290, 40, 290 }, life = 600, hides = "self" },
  PowerPlant = { model = "ground/PowerPlant", scale = 2.5, size = { 260, 90, 240 }, life = 500, hides = "self" },
  ["Super Weapon"] = {
    model = "ground/SuperWeapon", scale = 3, size = { 240, 120, 280 }, life = 1500, hides = "self",
  },
  Hangar = { model = "ground/Hangar", scale = 2.5, size = { 120, 40, 150 }, life = 200 },
  ["Fuel Tanks"] = { model = "ground/FuelTanks", scale = 2.5, size = { 115, 36, 115 }, life = 100 },
  Tank = { model = "ground/Tank", scale = 5, size = { 22, 16, 40 }, life = 100 },
  Truck = { model = "ground/Truck", scale = 5, size = { 16, 18, 40 }, life = 60 },

  ["Cargo Ship"] = {
    model = "ships/CargoShip", scale = 2, size = { 58, 36, 370 }, life = 400, hides = "self", death = "sinks",
    mounts = 2, lights = true,
  },
  Destroyer = { model = "ships/Destroyer", scale = 2, size = { 38, 24, 290 }, life = 400, death = "sinks", mounts = 2,
                lights = true },
  Battleship = {
    model = "ships/Battleship", scale = 2, size = { 64, 26, 480 }, life = 1000, hides = "self", death = "sinks",
    mounts = 4, lights = true,
  },
  Carrier = {
    model = "ships/Carrier", scale = 2, size = { 130, 36, 620 }, life = 1500, hides = "self", death = "sinks",
    mounts = 4, lights = true,
  },
  Submarine = {
    model = "ships/Submarine", scale = 2.5, size = { 32, 18, 310 }, life = 300, hides = "self", death = "sinks",
    mounts = 2,
  },
  ["Oil Rig"] = {
    model = "ships/OilRig", scale = 3, size = { 150, 80, 150 }, life = 400, hides = "parent", death = "sinks",
    mounts = 2,
  },

  Helicopter = { model = "aircraft/Helicopter", scale = 3.5, size = { 24, 16, 50 }, life = 100, death = "falls" },
}
