local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function fjord(n, dx, dz) return world.on_water("Snow", n, dx, dz) end

return {
  name = "Frozen Convoy",
  briefing = "Two freighters are making for the harbour through the ice, and submarines lie in wait. "
    .. "Sink the submarines before they close, and keep the raiders off the ships.",
  objective = "SINK THE SUBMARINES",
  map = "Snow", weather = "overcast", kind = "SeaAir",
  cash = 12400, xp = 1550,

  start = { 1400, 1500, -3400 }, heading = 30,
  fighters = { life = 3000, cruise = 700, top = 1350 },
  forces = {
    { level.target("Submarine", fjord(2, -150, 250), { heading = 170, turrets = { "Missile", "Gun" }, life = 1500 }),
      level.target("Submarine", fjord(2, 200, -250), { heading = 10, turrets = { "Gun", "Missile" }, life = 1500 }),
      on_done = rig.objective "RAIDERS ARE DIVING ON THE FREIGHTERS" },
    { level.fighters { at = { 1600, 1800, 2000 }, raiders = true, every = 3, { 2, "Hard" }, { 1, "Ultimate" } } },
    allies = {
      -- Abreast, for the fjord is too short for the two in line.
      level.protect("Cargo Ship", fjord(1, -110, 280), { to = fjord(1, -110, -280), speed = 2, life = 12000 }),
      level.protect("Cargo Ship", fjord(1, 110, 180), { to = fjord(1, 110, -330), speed = 2, life = 12000 }),
    },
  },
}
