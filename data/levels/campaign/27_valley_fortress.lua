local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function flat(n, dx, dz) return world.on_flat("Europe", n, dx, dz) end

return {
  name = "Valley Fortress",
  briefing = "The fortress in the valley is their last stronghold in the mountains: a radar, a power "
    .. "plant and a base, ringed with guns. Take them apart in order. Fall, and you are back in from the south.",
  objective = "BLIND THE FORTRESS",
  map = "Europe", weather = "sunset", kind = "GroundAir",
  cash = 12800, xp = 1600,

  start = { -1500, 1500, -4300 },
  checkpoint = { -1500, 1600, -3600 },
  fighters = { life = 3200, cruise = 700, top = 1350 },
  forces = {
    { level.target("Radar Tower", flat(3, 0, 0), { life = 600 }),
      level.targets("Missile Turret", level.circle(flat(3), 260, 3)),
      on_done = rig.objective "CUT THE POWER" },
    { level.target("PowerPlant", flat(4, 0, 0), {
        heading = 110, life = 1500, guarded = true,
        guards = { { "Missile", 300, 150 }, { "Gun", -300, 150 }, { "Missile", 0, -300 } },
      }),
      on_done = rig.objective "DESTROY THE BASE" },
    { level.target("Army Base", flat(1, 0, 0), {
        heading = 20, life = 2000, guarded = true,
        guards = { { "Missile", 330, 0 }, { "Missile", -330, 0 }, { "Gun", 0, 330 }, { "Gun", 0, -330 } },
      }),
      on_done = rig.objective "THEIR LAST FIGHTERS ARE UP" },
    { level.fighters { at = { 300, 1700, 1800 }, { 2, "Hard" }, { 1, "Ultimate" } } },
  },
}
