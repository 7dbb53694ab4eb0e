local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function fjord(n, dx, dz) return world.on_water("Snow", n, dx, dz) end

return {
  name = "Fjord Freighter",
  briefing = "A freighter with winter stores is steaming down the fjord. Raiders will come over the ridge "
    .. "for her, and a destroyer waits at the southern narrows. She must not sink.",
  objective = "KEEP THE RAIDERS OFF THE FREIGHTER",
  map = "Snow", weather = "noon", kind = "SeaAir",
  cash = 6400, xp = 800,

  start = { 1200, 1500, -1500 }, heading = 30,
  fighters = { life = 2600, cruise = 600, top = 1100 },
  forces = {
    { level.fighters { at = { 1200, 1600, 1400 }, raiders = true, every = 3, { 2, "Medium" }, { 2, "Hard" } },
      on_done = rig.objective "SINK THE DESTROYER AT THE NARROWS" },
    { level.target("Destroyer", fjord(2, 0, -150), { heading = 10, turrets = { "Gun", "Missile" } }),
      on_done = rig.objective "A LAST FLIGHT IS DIVING ON HER" },
    { level.fighters { at = { 3800, 1700, -300 }, raiders = true, { 2, "Hard" } } },
    allies = {
      level.protect("Cargo Ship", fjord(1, 0, 300), { to = fjord(1, -100, -350), speed = 3, life = 10000 }),
    },
  },
}
