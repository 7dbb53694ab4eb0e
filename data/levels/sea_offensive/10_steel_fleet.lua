local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Steel Fleet",
  briefing = "Their battle group is steaming for our coast at sunset: a battleship and two destroyers, bristling "
    .. "with guns and missiles. Sink the destroyers, strip the battleship and finish her.",
  objective = "SINK THE DESTROYERS",
  map = "Sea", weather = "sunset", kind = "Sea",
  cash = 7500, xp = 750,

  start = { 0, 1600, -4500 }, dive = 13,
  fighters = { life = 300, cruise = 510, top = 870 },
  forces = {
    {
      level.target("Destroyer", { -1100, 0, 1200 },
                   { to = { -1100, 0, -1400 }, speed = 7, turrets = { "Missile", "Gun" } }),
      level.target("Destroyer", { 1100, 0, 1200 },
                   { to = { 1100, 0, -1400 }, speed = 7, turrets = { "Gun", "Missile" } }),
      on_done = rig.objective "STRIP THE BATTLESHIP AND SINK HER",
    },
    {
      level.target("Battleship", { 0, 0, 1600 },
                   { to = { 0, 0, -900 }, speed = 5, life = 1600, guarded = true,
                     turrets = { "Gun", "Missile", "Missile", "Gun" } }),
      on_done = rig.objective "SHOOT DOWN THE FLEET'S AIR COVER",
    },
    { level.fighters { at = { 0, 1700, 2600 }, { 2, "Hard", "Rafale" }, { 2, "Hard", "F18" } } },
  },
}
