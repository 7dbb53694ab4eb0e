local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function island(dx, dz) return world.on_flat("Pacific", 1, dx, dz) end

return {
  name = "Final Storm",
  briefing = "This is where it ends. Their last aces hold the sky over the northern island, where the "
    .. "master weapon stands behind its guns. Clear the sky, break the guard, and destroy it.",
  objective = "BEAT THEIR LAST ACES",
  map = "Pacific", weather = "sunset", kind = "GroundAir",
  cash = 14000, xp = 1750,

  start = { -1300, 1700, -2800 },
  checkpoint = { -2400, 1800, -2200 },
  fighters = { life = 3400, cruise = 740, top = 1450 },
  wingmen = { life = 8000, cruise = 740, top = 1450 },
  forces = {
    { level.fighters { at = { -1300, 1900, -600 }, radius = 900, { 2, "Ultimate" }, { 2, "Ultimate", "F22" } },
      on_done = rig.objective "BREAK THE GUARD AROUND THE WEAPON" },
    { level.boss("Super Weapon", island(0, 0), {
        heading = 200, life = 3000, guarded = true,
        guards = {
          { "Missile", 380, 0 }, { "Missile", -380, 0 }, { "Missile", 0, 380 }, { "Missile", 0, -380 },
          { "Gun", 270, 270 }, { "Gun", -270, 270 }, { "Gun", 270, -270 }, { "Gun", -270, -270 },
        },
      }) },
    allies = { level.wingmen { at = { -1500, 1800, -1600 }, { 2, "Hard", "F22" } } },
  },
}
