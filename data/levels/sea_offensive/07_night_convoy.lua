local level = require "kit/level"
local rig = require "kit/mission/rig"

return {
  name = "Night Convoy",
  briefing = "Under cover of darkness a convoy is slipping through with reinforcements, a destroyer at its head "
    .. "and fighters overhead. Sink every ship before dawn.",
  objective = "SINK THE CONVOY",
  map = "Sea", weather = "night", kind = "SeaAir",
  -- A full moon, by which the ships can be made out.
  weather_changes = { fields = { colorLight = "#A6BCE6", colorAmbient = "#6070A0" } },
  cash = 6000, xp = 600,

  start = { 0, 1500, -4300 },
  fighters = { life = 200, cruise = 500, top = 850 },
  forces = {
    {
      level.convoy({ "Destroyer", "Cargo Ship", "Cargo Ship", "Cargo Ship" }, { 2600, 0, 1200 },
                   { -2400, 0, -400 }, { speed = 8, turrets = { "Gun", "Gun" } }),
      level.fighters { at = { 1000, 1600, 1200 }, { 2, "Medium", "Mig29" }, { 2, "Medium", "F4" } },
    },
  },
}
