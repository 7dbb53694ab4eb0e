local level = require "kit/level"

local CARRIER = { 300, 0, 1800 }

return {
  name = "Carrier Strike",
  briefing = "The enemy carrier is launching wave after wave from her deck, behind a screen of destroyers. Her "
    .. "deck guns shield her: knock them out, shoot down what she sends up, and put her under.",
  objective = "SINK THE CARRIER",
  map = "Sea", weather = "morning", kind = "SeaAir",
  cash = 8500, xp = 850,

  start = { -1500, 1500, -4400 }, dive = 12,
  heading = 20,
  fighters = { life = 300, cruise = 515, top = 880 },
  forces = {
    {
      level.target("Carrier", CARRIER,
                   { heading = 10, guarded = true, turrets = { "Gun", "Missile", "Gun", "Missile" } }),
      level.target("Destroyer", { -600, 0, 1000 }, { heading = 10, turrets = { "Missile", "Gun" } }),
      level.target("Destroyer", { 1200, 0, 1200 }, { heading = 10, turrets = { "Gun", "Missile" } }),
      level.fighters {
        at = { CARRIER[1], 450, CARRIER[3] }, route = level.circle({ 300, 1500, 800 }, 1200), every = 4,
        { 2, "Medium", "Mig29" }, { 2, "Hard", "Rafale" }, { 2, "Hard", "F18" },
      },
    },
  },
}
