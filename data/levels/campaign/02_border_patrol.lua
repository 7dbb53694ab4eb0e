local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Border Patrol",
  briefing = "Hostile fighters have crossed the coast. Keep one in your sights until the lock turns red, "
    .. "then fire. None may get home.",
  objective = "SHOOT DOWN THE SCOUTS",
  map = "England", weather = "noon",
  cash = 3000, xp = 350,

  start = { 0, 1600, -2400 },
  fighters = { life = 200, cruise = 480, top = 800 },
  forces = {
    { level.fighters { at = { 150, 1700, -600 }, { 2, "Easy", "F5" } },
      on_done = rig.objective "INTERCEPT THE FLIGHT FROM THE ESTUARY" },
    { level.fighters { at = { 1900, 1700, 500 }, { 3, "Easy", "F4" }, { 3, "Easy", "F5" } },
      on_done = rig.objective "SHOOT DOWN THEIR LEADERS" },
    { level.fighters { at = { -300, 1900, 1900 }, { 2, "Easy", "Mig29" }, { 1, "Medium", "Mig29" } } },
  },
}
