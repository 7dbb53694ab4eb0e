local level = require "kit/level"
local rig = require "kit/mission/rig"
local world = require "kit/world"

local function bay(dx, dz) return world.on_water("England", 2, dx, dz) end

return {
  name = "Black Tide",
  briefing = "Two rigs in the bay will be fuelling their whole fleet by morning, and submarines lie alongside them. "
    .. "You have five minutes before their best pilots arrive.",
  objective = "DESTROY THE RIGS AND THE SUBMARINES",
  map = "England", weather = "night", kind = "GroundSeaAir",
  cash = 9000, xp = 900,

  start = { 2000, 1500, -3400 }, dive = 14,
  heading = 40,
  fighters = { life = 350, cruise = 515, top = 890 },
  forces = {
    {
      level.target("Oil Rig", bay(-350, 300), { heading = 10, turrets = { "Missile", "Gun" } }),
      level.target("Oil Rig", bay(450, -250), { heading = 80, turrets = { "Gun", "Missile" } }),
      level.target("Submarine", bay(-200, -450), { heading = 70, turrets = { "Gun" } }),
      level.target("Submarine", bay(250, 550), { heading = 160, turrets = { "Gun" } }),
      level.target("Destroyer", bay(700, 350), { heading = 150, turrets = { "Missile", "Missile" } }),
      seconds = 300,
      on_done = rig.objective "SHOOT DOWN THEIR ACES",
    },
    {
      level.fighters { at = { 3400, 1800, 3000 }, { 2, "Hard", "Rafale" }, { 2, "Ultimate", "J20" },
                       { 2, "Ultimate", "J20" } },
    },
  },
}
