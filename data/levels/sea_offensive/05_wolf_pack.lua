local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Wolf Pack",
  briefing = "Four submarines have surfaced in the storm to charge their batteries, under the guns of a destroyer. "
    .. "Catch them on top before they dive.",
  objective = "SINK THE SUBMARINES",
  map = "Sea", weather = "overcast", kind = "Sea",
  cash = 5000, xp = 500,

  start = { 2800, 1300, -3800 }, dive = 11,
  heading = -30,
  fighters = { life = 200, cruise = 490, top = 830 },
  forces = {
    {
      level.target("Destroyer", { -200, 0, 300 },
                   { to = { -1400, 0, 2600 }, speed = 6, turrets = { "Gun", "Missile" } }),
      level.target("Submarine", { -900, 0, -400 }, { to = { -1700, 0, 1200 }, speed = 4 }),
      level.target("Submarine", { 500, 0, 200 }, { to = { 100, 0, 2200 }, speed = 4 }),
      level.target("Submarine", { -1500, 0, 900 }, { heading = 200 }),
      level.target("Submarine", { 900, 0, 1700 }, { heading = 300 }),
      on_done = rig.objective "SHOOT DOWN THE HUNTERS",
    },
    { level.fighters { at = { -800, 1500, 3000 }, { 3, "Medium", "Mig29" } } },
  },
}
