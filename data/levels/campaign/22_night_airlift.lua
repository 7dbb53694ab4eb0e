local level = require "kit/level"
local rig = require "kit/mission/rig"

-- Round the valley and over the lake, the way the lifter comes in to land.
local ROUTE = {
  { -2600, 1900, -2400 }, { -2900, 2000, 600 }, { -1400, 2100, 2600 }, { 1200, 2000, 2400 },
  { 2400, 1900, 0 }, { 1000, 1800, -2400 },
}

return {
  name = "Night Airlift",
  briefing = "A lifter is bringing the wounded out of the valley tonight, and their night fighters are "
    .. "waiting in the dark. Three wingmen fly with you. Keep the lifter in the air until the last one falls.",
  objective = "PROTECT THE AIRLIFT",
  map = "Europe", weather = "night",
  cash = 10800, xp = 1350,

  start = { -2600, 2000, -3600 },
  fighters = { life = 3000, cruise = 680, top = 1300 },
  wingmen = { life = 6000, cruise = 680, top = 1300 },
  forces = {
    { level.fighters { at = { -2200, 2100, -400 }, raiders = true, every = 3, { 2, "Hard" }, { 1, "Hard" } },
      on_done = rig.objective "MORE NIGHT FIGHTERS OVER THE LAKE" },
    { level.fighters { at = { -1400, 2300, 2200 }, raiders = true, { 2, "Ultimate" } } },
    allies = {
      level.escort("C17", ROUTE, { life = 24000 }),
      level.wingmen { at = { -2400, 2000, -1600 }, { 3, "Medium", "F18" } },
    },
  },
}
