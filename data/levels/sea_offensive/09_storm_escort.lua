local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Storm Escort",
  briefing = "Three tankers and a destroyer must cross the storm belt tonight. Every raider in range is coming "
    .. "for them. Two wingmen fly with you: lose a single tanker and the operation is over.",
  objective = "PROTECT THE TANKERS",
  map = "Sea", weather = "overcast", kind = "SeaAir",
  cash = 7000, xp = 700,

  start = { -400, 1300, -4400 },
  heading = 5,
  fighters = { life = 250, cruise = 505, top = 860 },
  wingmen = { life = 6000, cruise = 505, top = 860 },
  forces = {
    {
      level.fighters {
        at = { 1800, 1600, 2600 }, raiders = true, every = 3,
        { 3, "Medium", "F4" }, { 2, "Hard", "Rafale" }, { 3, "Medium", "Mig29" }, { 2, "Hard", "F18" },
      },
    },
    allies = {
      level.convoy({ "Destroyer", "Cargo Ship", "Cargo Ship", "Cargo Ship" }, { -200, 0, -1000 }, { 300, 0, 3500 },
                   { speed = 6, life = 40000 }, level.protect),
      level.wingmen { at = { -600, 1500, -3600 }, { 2, "Medium" } },
    },
  },
}
