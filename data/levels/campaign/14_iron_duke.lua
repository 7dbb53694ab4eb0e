local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function sea(dx, dz) return world.on_water("England", 2, dx, dz) end
local function estuary(dx, dz) return world.on_water("England", 1, dx, dz) end

return {
  name = "Iron Duke",
  briefing = "Their flagship is lying off the coast, shelling the towns. Sink the picket boats in the "
    .. "estuary, then take on the battleship: knock out her four turrets and she is yours.",
  objective = "SINK THE PICKET BOATS",
  map = "England", weather = "overcast", kind = "SeaAir",
  cash = 7600, xp = 950,

  start = { 900, 1400, -2600 }, dive = 18, heading = 30,
  fighters = { life = 2900, cruise = 620, top = 1150 },
  forces = {
    { level.convoy({ "Destroyer", "Destroyer" }, estuary(-200, -350), estuary(150, 350),
                   { turrets = { "Gun", "Gun" }, speed = 6, life = 900 }),
      on_done = rig.objective "HER FIGHTER COVER IS COMING IN LOW" },
    { level.fighters { at = { 3600, 1400, -400 }, { 2, "Hard" }, { 1, "Hard", "F18" } },
      on_done = rig.objective "SINK THE BATTLESHIP" },
    { level.boss("Battleship", sea(100, -200), {
        heading = 80, guarded = true, life = 3000, turrets = { "Gun", "Missile", "Gun", "Missile" },
      }) },
  },
}
