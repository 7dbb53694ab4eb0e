local level = require "kit/level"

return {
  name = "Desert Hammer",
  briefing = "A radar post is guiding raids across the dunes. Put your nose down and flatten it, "
    .. "then burn the fuel depot behind it.",
  objective = "DESTROY THE RADAR POST",
  map = "Africa", weather = "desert", kind = "Ground",
  cash = 4000, xp = 450,

  start = { 0, 1300, -4200 },
  forces = { { level.fighters { at = { 0, 1600, -1500 }, { 3, "Easy" } } } },
}
