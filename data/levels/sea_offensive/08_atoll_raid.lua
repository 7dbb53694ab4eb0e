local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function lagoon(dx, dz) return world.on_water("Pacific", 4, dx, dz) end
local function above(point, height) return { point[1], height, point[3] } end

return {
  name = "Atoll Raid",
  briefing = "The enemy refuels its patrol boats from a rig in the southern lagoon, and helicopters watch the reef. "
    .. "Knock the helicopters down, then wreck the anchorage.",
  objective = "SHOOT DOWN THE HELICOPTERS",
  map = "Pacific", weather = "noon", kind = "SeaAir",
  cash = 6500, xp = 650,

  start = { 2200, 1400, 600 },
  heading = -140,
  fighters = { life = 250, cruise = 500, top = 850 },
  forces = {
    {
      level.targets("Helicopter", { above(lagoon(-600, 500), 380), above(lagoon(500, 700), 420),
                                    above(lagoon(700, -300), 360) }),
      on_done = rig.objective "WRECK THE ANCHORAGE",
    },
    {
      level.target("Oil Rig", lagoon(-150, 100), { heading = 45, turrets = { "Missile", "Gun" } }),
      level.target("Destroyer", lagoon(350, -350), { heading = 100, turrets = { "Gun" } }),
      level.target("Destroyer", lagoon(-500, -300), { heading = 80, turrets = { "Gun" } }),
      on_done = rig.objective "SHOOT DOWN THE INTERCEPTORS",
    },
    { level.fighters { at = { 1500, 1700, -2600 }, { 2, "Hard", "Rafale" }, { 1, "Medium", "Mig29" } } },
  },
}
