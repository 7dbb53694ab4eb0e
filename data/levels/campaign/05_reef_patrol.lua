local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function lagoon(dx, dz) return world.on_water("Pacific", 1, dx, dz) end
local function island(dx, dz) return world.on_flat("Pacific", 3, dx, dz) end

return {
  name = "Reef Patrol",
  briefing = "Two gunboats are slipping through the lagoon towards the southern island. Sink them "
    .. "before they reach it, then silence the battery they were sent to resupply.",
  objective = "SINK THE GUNBOATS",
  map = "Pacific", weather = "noon", kind = "GroundSeaAir",
  cash = 4000, xp = 500,
  chest = "Chest Gold",

  start = { -1800, 1400, -3600 }, heading = 60,
  fighters = { life = 400, cruise = 500, top = 850 },
  forces = {
    { level.convoy({ "Destroyer", "Destroyer", "Destroyer" }, lagoon(-300, -250), lagoon(350, 300),
                   { turrets = { "Gun" }, speed = 5 }),
      on_done = rig.objective "KNOCK OUT THE BATTERY ON THE ISLAND" },
    { level.targets("Gun Turret", level.circle(island(), 200, 3)),
      level.target("Radar Tower", island(0, 60)),
      on_done = rig.objective "CHASE OFF THEIR AIR COVER" },
    { level.fighters { at = { 1600, 1600, -600 }, { 3, "Easy", "F5" }, { 2, "Medium" }, { 2, "Medium" } } },
  },
}
