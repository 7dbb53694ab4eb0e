local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function flat(n, dx, dz) return world.on_flat("Africa", n, dx, dz) end

return {
  name = "Desert Forge",
  briefing = "Deep in the dunes they are building a second super weapon. A bomber is bringing its core, "
    .. "and their aces fly cover tonight. Down the bomber, then break the forge's guard and destroy it.",
  objective = "SHOOT DOWN THE BOMBER WITH THE CORE",
  map = "Africa", weather = "night", kind = "GroundAir",
  cash = 13200, xp = 1650,

  start = { 1700, 1600, -4200 },
  fighters = { life = 3200, cruise = 720, top = 1400 },
  forces = {
    { level.intercept("Bomber", level.circle({ 1700, 2000, -1600 }, 900, 6), { life = 2500 }),
      level.fighters { at = { 1300, 2100, -1300 }, { 2, "Hard" }, { 1, "Ultimate" } },
      seconds = 240,
      on_done = rig.objective "DESTROY THE FORGE" },
    { level.boss("Super Weapon", flat(1, 0, 0), {
        heading = 0, life = 2500, guarded = true,
        guards = {
          { "Missile", 400, 0 }, { "Missile", -400, 0 }, { "Missile", 0, 420 }, { "Gun", 0, -420 },
          { "Gun", 280, 300 }, { "Gun", -280, 300 },
        },
      }) },
  },
}
