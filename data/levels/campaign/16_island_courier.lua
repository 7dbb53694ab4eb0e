local level = require "kit/level"
local rig = require "kit/mission/rig"

-- The courier's way round the islands, from the western reef to the eastern one and back.
local ROUTE = {
  { -2200, 1600, -1200 }, { -1200, 1700, 1400 }, { 1200, 1800, 2200 }, { 2600, 1700, 400 },
  { 1800, 1600, -1800 }, { -400, 1500, -2400 },
}

return {
  name = "Island Courier",
  briefing = "A minister is flying between the islands to sign the truce, and their hardliners want "
    .. "him dead. Stay with his jet and break up every attack. If he falls, the war goes on.",
  objective = "PROTECT THE MINISTER'S JET",
  map = "Pacific", weather = "sunset",
  cash = 8400, xp = 1050,

  start = { -2400, 1700, -2000 }, heading = 20,
  fighters = { life = 3200, cruise = 640, top = 1200 },
  wingmen = { life = 6000, cruise = 640, top = 1200 },
  forces = {
    { level.fighters { at = { -300, 1800, 600 }, raiders = true, every = 3, { 2, "Medium" }, { 2, "Hard" } },
      on_done = rig.objective "MORE OF THEM ABOVE THE CLOUDS" },
    { level.fighters { at = { 2200, 2300, 1200 }, raiders = true, { 2, "Hard" } } },
    allies = {
      level.escort("VIP", ROUTE, { life = 14000 }),
      level.wingmen { at = { -1500, 1800, -800 }, { 2, "Medium" } },
    },
  },
}
