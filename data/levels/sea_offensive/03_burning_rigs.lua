local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Burning Rigs",
  briefing = "The enemy pumps the fuel for its fleet from three rigs far out at sea. Their deck guns will shoot "
    .. "back: take the guns out first, then set the rigs alight.",
  objective = "DESTROY THE OIL RIGS",
  map = "Sea", weather = "sunset", kind = "Sea",
  cash = 4000, xp = 400,

  start = { 0, 1400, -4400 }, dive = 14,
  fighters = { life = 150, cruise = 485, top = 820 },
  forces = {
    {
      level.target("Oil Rig", { -1300, 0, 200 }, { heading = 20, turrets = { "Gun" } }),
      level.target("Oil Rig", { 400, 0, 900 }, { heading = 70, turrets = { "Gun", "Gun" } }),
      level.target("Oil Rig", { 1500, 0, -600 }, { heading = 140, turrets = { "Gun" } }),
      on_done = rig.objective "SHOOT DOWN THE FIGHTERS THAT HAVE SCRAMBLED",
    },
    { level.fighters { at = { 0, 1600, 2800 }, { 2, "Easy", "F5" }, { 2, "Medium", "Mig29" } } },
  },
}
