local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function bay(dx, dz) return world.on_water("England", 2, dx, dz) end

return {
  name = "Convoy Shield",
  briefing = "Our freighters are crossing the bay with tanks for the front. Raiders will go for the ships before "
    .. "they go for you: stay close to the convoy and break up every attack.",
  objective = "PROTECT THE CONVOY",
  map = "England", weather = "noon", kind = "SeaAir",
  cash = 3500, xp = 350,

  start = { 2600, 1400, -2600 },
  heading = 35,
  fighters = { life = 150, cruise = 485, top = 810 },
  forces = {
    {
      level.fighters { at = { 5400, 1600, 3600 }, raiders = true, { 2, "Medium", "F5" }, { 3, "Medium", "F4" } },
      on_done = rig.objective "SHOOT DOWN THEIR ESCORT",
    },
    { level.fighters { at = { 3200, 1700, 3400 }, { 2, "Medium", "Mig29" } } },
    allies = {
      level.convoy({ "Cargo Ship", "Cargo Ship" }, bay(-450, -250), bay(650, 400), { speed = 5, life = 40000 },
                   level.protect),
    },
  },
}
