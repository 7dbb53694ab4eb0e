local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Tanker Shepherd",
  briefing = "Our tanker is circling the downs to refuel the patrol. Raiders are coming for it, not for you: "
    .. "stay close, and keep them off its tail. If the tanker goes down, so does the mission.",
  objective = "PROTECT THE TANKER",
  map = "England", weather = "morning",
  cash = 3600, xp = 450,

  start = { -200, 1650, -2700 },
  fighters = { life = 300, cruise = 500, top = 850 },
  wingmen = { life = 6000, cruise = 520, top = 900 },
  forces = {
    { level.fighters { at = { 900, 1750, -200 }, raiders = true, { 2, "Easy", "F4" }, { 2, "Medium" } },
      on_done = rig.objective "A SECOND FLIGHT IS COMING IN OFF THE SEA" },
    { level.fighters { at = { 2600, 1700, 900 }, raiders = true, every = 3, { 3, "Medium" }, { 2, "Medium" } },
      on_done = rig.objective "THEIR LEADERS ARE DIVING ON THE TANKER" },
    { level.fighters { at = { -1800, 2100, 1400 }, raiders = true, { 2, "Medium", "Rafale" } } },
    allies = {
      level.escort("C17", level.circle({ 0, 1500, 0 }, 1300, 8), { life = 9000 }),
      level.wingmen { at = { -900, 1750, -1800 }, { 1, "Easy" } },
    },
  },
}
