local level = require "kit/level"
local rig = require "kit/mission/rig"

local function orbit(x, z) return level.circle({ x, 2000, z }, 1100, 8) end

return {
  name = "Bomber Wall",
  briefing = "Four heavy bombers are coming over the downs in a wall, with an escort of their best. "
    .. "Three minutes and they are over the docks. Cut through the escort and bring the bombers down.",
  objective = "STOP THE BOMBERS",
  map = "England", weather = "noon",
  cash = 9600, xp = 1200,

  start = { 0, 1900, -3200 },
  fighters = { life = 3600, cruise = 660, top = 1250 },
  wingmen = { life = 6000, cruise = 660, top = 1250 },
  forces = {
    { level.fighters { at = { 0, 2100, -800 }, { 2, "Hard" }, { 2, "Hard", "F18" } },
      on_done = rig.objective "THE BOMBERS ARE IN SIGHT: BRING THEM DOWN" },
    { level.intercept("Bomber", orbit(-1200, 600), { life = 1800 }),
      level.intercept("Bomber", orbit(-400, 1400), { life = 1800 }),
      level.intercept("Bomber", orbit(500, 900), { life = 1800 }),
      level.intercept("Bomber", orbit(1300, 200), { life = 1800 }),
      seconds = 180 },
    allies = { level.wingmen { at = { -600, 2000, -1800 }, { 2, "Medium" } } },
  },
}
