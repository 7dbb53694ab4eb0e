local level = require "kit/level"
local rig = require "kit/mission/rig"

-- The bombers circle wide over the valley, lining up on the town.
local function orbit(x, z) return level.circle({ x, 1900, z }, 900, 6) end

return {
  name = "Bomber Stream",
  briefing = "Three heavy bombers are forming up over the valley. You have three minutes before they turn "
    .. "for the town. Their escort will try to draw you off: the bombers come first.",
  objective = "SHOOT DOWN THE BOMBERS",
  map = "Europe", weather = "sunset",
  cash = 4400, xp = 550,

  start = { 0, 1800, -3000 },
  fighters = { life = 500, cruise = 520, top = 900 },
  forces = {
    {
      level.intercept("Bomber", orbit(-800, -300), { life = 900 }),
      level.intercept("Bomber", orbit(600, 400), { life = 900 }),
      level.intercept("Bomber", orbit(-200, 1300), { life = 900 }),
      seconds = 180,
      on_done = rig.objective "FINISH OFF THEIR ESCORT",
    },
    { level.fighters { at = { 300, 2000, 800 }, { 2, "Medium" }, { 3, "Medium", "F16" }, { 2, "Medium" } } },
  },
}
