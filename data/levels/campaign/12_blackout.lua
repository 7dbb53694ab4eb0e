local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function flat(n, dx, dz) return world.on_flat("Europe", n, dx, dz) end

return {
  name = "Blackout",
  briefing = "Two radar stations watch over the power plant that feeds their factories. Blind them first, "
    .. "then go for the plant: it cannot be touched while its guns still stand.",
  objective = "DESTROY THE RADAR STATIONS",
  map = "Europe", weather = "sunset", kind = "GroundAir",
  cash = 6800, xp = 850,

  start = { -1800, 1600, -4200 },
  fighters = { life = 2700, cruise = 600, top = 1100 },
  forces = {
    {
      level.target("Radar Tower", flat(3, 0, 0)),
      level.target("Radar Tower", flat(4, 0, 0)),
      level.targets("Missile Turret", { flat(3, 220, 150), flat(4, -220, 150) }),
      on_done = rig.objective "DESTROY THE POWER PLANT",
    },
    {
      level.target("PowerPlant", flat(1, 0, 0), {
        heading = 15, guarded = true,
        guards = { { "Gun", 260, 260 }, { "Gun", -260, 260 }, { "Missile", 0, -320 } },
      }),
      on_done = rig.objective "SHOOT DOWN THE INTERCEPTORS",
    },
    { level.fighters { at = { 600, 1700, 1800 }, { 2, "Medium" }, { 2, "Hard" } } },
  },
}
