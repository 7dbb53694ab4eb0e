local level = require "kit/level"
local rig = require "kit/mission/rig"

local FLAGSHIP = { 0, 0, 2200 }

return {
  name = "Last Admiral",
  briefing = "Their admiral has put to sea with everything he has left: his flagship, a carrier and his own "
    .. "squadron of aces. Sink the flagship, then the carrier, and the war at sea is won.",
  objective = "SINK THE FLAGSHIP'S ESCORTS",
  map = "Sea", weather = "sunset", kind = "SeaAir",
  cash = 9500, xp = 1000,

  start = { 0, 1600, -4600 }, dive = 13,
  fighters = { life = 350, cruise = 520, top = 900 },
  forces = {
    {
      level.convoy({ "Destroyer", "Destroyer" }, { -1400, 0, 800 }, { 1600, 0, 300 },
                   { speed = 7, turrets = { "Gun", "Missile" } }),
      on_done = rig.objective "SINK THE FLAGSHIP",
    },
    {
      level.target("Battleship", FLAGSHIP,
                   { to = { 1800, 0, 1400 }, speed = 5, life = 2200, guarded = true,
                     turrets = { "Missile", "Gun", "Missile", "Gun" } }),
      on_done = rig.objective "SINK THE CARRIER AND HER FIGHTERS",
    },
    {
      level.target("Carrier", { -1800, 0, 2600 }, { heading = 100, turrets = { "Gun", "Missile" } }),
      level.fighters {
        at = { -1800, 450, 2600 }, route = level.circle({ -1000, 1600, 1800 }, 1300), every = 4,
        { 2, "Hard", "Rafale" }, { 2, "Hard", "F18" },
      },
      on_done = rig.objective "SHOOT DOWN THE ADMIRAL'S ACES",
    },
    { level.fighters { at = { 0, 1800, 3400 }, { 2, "Hard", "J20" }, { 1, "Ultimate", "J20" } } },
  },
}
