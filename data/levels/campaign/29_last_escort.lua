local level = require "kit/level"
local rig = require "kit/mission/rig"

local function loop(x, z, height) return level.circle({ x, height, z }, 1200, 8) end

return {
  name = "Last Escort",
  briefing = "The peace delegation flies out this morning: the minister's jet and the lifter with his staff. "
    .. "Everything they have left will come for them. Lose either, and it was all for nothing.",
  objective = "PROTECT THE DELEGATION",
  map = "England", weather = "morning",
  cash = 13600, xp = 1700,

  start = { 0, 1800, -3000 },
  fighters = { life = 3200, cruise = 720, top = 1400 },
  wingmen = { life = 8000, cruise = 720, top = 1400 },
  forces = {
    { level.fighters { at = { 1800, 2000, 800 }, raiders = true, every = 3, { 2, "Hard" }, { 2, "Ultimate" } },
      on_done = rig.objective "A SECOND WAVE FROM THE WEST" },
    { level.fighters { at = { -2200, 2100, 1200 }, raiders = true, every = 3, { 2, "Ultimate" } } },
    allies = {
      level.escort("VIP", loop(-200, -400, 1900), { life = 24000 }),
      level.escort("C17", loop(300, 300, 1700), { life = 26000 }),
      level.wingmen { at = { 0, 1900, -1800 }, { 2, "Hard", "F22" } },
    },
  },
}
