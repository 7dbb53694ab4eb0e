local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "White Out",
  briefing = "A squadron of their best is sweeping the snowfields in the storm. Your two wingmen are with "
    .. "you. If you are shot down, you will be back in the fight from the ridge.",
  objective = "WIN THE FIGHT IN THE STORM",
  map = "Snow", weather = "overcast",
  cash = 4800, xp = 600,

  start = { 0, 1700, -2800 },
  checkpoint = { 0, 1800, -2200 },
  fighters = { life = 750, cruise = 560, top = 950 },
  wingmen = { life = 6000, cruise = 560, top = 950 },
  forces = {
    { level.fighters { at = { 300, 1800, -300 }, radius = 900,
                       { 2, "Medium" }, { 3, "Medium" }, { 3, "Medium", "F16" }, { 3, "Medium", "Rafale" } } },
    allies = { level.wingmen { at = { -200, 1750, -1200 }, { 2, "Medium" } } },
  },
}
