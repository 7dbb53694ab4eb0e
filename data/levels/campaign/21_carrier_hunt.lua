local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function deep(dx, dz) return world.on_water("Pacific", 4, dx, dz) end

return {
  name = "Carrier Hunt",
  briefing = "Their carrier is hiding under the storm south of the islands. Its air wing is up, and two "
    .. "destroyers screen it. Sink the screen, and then the carrier, once her deck guns are silent.",
  objective = "SHOOT DOWN THE CARRIER'S AIR WING",
  map = "Pacific", weather = "overcast", kind = "SeaAir",
  cash = 10400, xp = 1300,

  start = { 800, 1600, -800 }, heading = 190,
  fighters = { life = 3000, cruise = 680, top = 1300 },
  forces = {
    { level.fighters { at = { 200, 1700, -2600 }, { 2, "Hard" }, { 1, "Hard", "Rafale" } },
      on_done = rig.objective "SINK THE DESTROYERS" },
    { level.target("Destroyer", deep(-600, 300), { heading = 100, turrets = { "Missile", "Gun" }, life = 1000 }),
      level.target("Destroyer", deep(600, 300), { heading = 80, turrets = { "Gun", "Missile" }, life = 1000 }),
      on_done = rig.objective "SINK THE CARRIER" },
    { level.target("Carrier", deep(0, -200), {
        heading = 90, life = 2000, guarded = true, turrets = { "Gun", "Missile", "Missile", "Gun" },
      }) },
  },
}
