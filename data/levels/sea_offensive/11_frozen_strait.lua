local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function north(dx, dz) return world.on_water("Snow", 1, dx, dz) end
local function south(dx, dz) return world.on_water("Snow", 2, dx, dz) end

return {
  name = "Frozen Strait",
  briefing = "Submarines hide in two icy inlets of the strait, under an umbrella of fighters. Clear the sky "
    .. "first, then hunt down every boat in both inlets.",
  objective = "CLEAR THE SKY OVER THE STRAIT",
  map = "Snow", weather = "morning", kind = "SeaAir",
  cash = 8000, xp = 800,

  start = { -2200, 1600, -3600 },
  heading = 50,
  fighters = { life = 300, cruise = 510, top = 880 },
  forces = {
    {
      level.fighters { at = { 1600, 1800, -200 }, { 2, "Hard", "Rafale" }, { 2, "Hard", "F16" }, { 2, "Hard", "J20" } },
      on_done = rig.objective "SINK THE SUBMARINES IN THE INLETS",
    },
    {
      level.target("Submarine", north(-150, 120), { heading = 30, turrets = { "Gun" } }),
      level.target("Submarine", north(200, -180), { heading = 210 }),
      level.target("Submarine", south(-120, 150), { heading = 120, turrets = { "Missile" } }),
      level.target("Submarine", south(150, -200), { heading = 80 }),
      level.target("Destroyer", north(250, 200), { heading = 120, turrets = { "Missile", "Gun" } }),
      level.target("Destroyer", south(-250, -150), { heading = 40, turrets = { "Gun", "Missile" } }),
    },
  },
}
