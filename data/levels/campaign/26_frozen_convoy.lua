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
    { level.target("Submarine", fjord(2, -150, 250), { heading = 170, turrets = { "Missile", "Gun" }, life = 800 }),
      level.target("Submarine", fjord(2, 200, -250), { heading = 10, turrets = { "Gun", "Missile" }, life = 800 }),
      on_done = rig.objective "RAIDERS ARE DIVING ON THE FREIGHTERS" },
    { level.fighters { at = { 1600, 1800, 2000 }, raiders = true, every = 3, { 2, "Hard" }, { 2, "Ultimate" } } },
    allies = {
      level.convoy({ "Cargo Ship", "Cargo Ship" }, fjord(1, 0, 330), fjord(1, 0, -380), { speed = 2 },
                   level.protect),
    },
  },
}
