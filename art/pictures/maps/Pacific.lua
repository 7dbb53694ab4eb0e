-- Jungle islands and volcanoes in shallow lagoons.
local l = require "pictures/kit/landscape"

local ISLANDS = {
  { -1900, 1700, 1700 }, { -3500, 3300, 1700 }, { 2700, 2300, 1200 }, { 3600, 3600, 1300 },
  { 2100, -2200, 1100 }, { -2700, -2100, 900 }, { 1500, 9000, 2900 }, { -8500, 7500, 2600 },
  { 9000, -1000, 2700 }, { -8000, -4500, 2400 }, { 500, -9000, 2300 }, { 9500, 10000, 2300 },
}

return l.pictures {
  flats = { { -1300, 1100, 500 }, { 2400, 1900, 400 }, { 2000, -2000, 400 }, { -2400, -1900, 400 } },
  waters = { { 0, -1500, 500 }, { 600, 3700, 500 }, { 4300, 0, 700 }, { -300, -4000, 1000 } },
  trees = 0.5,
  chart = { { 62, 114, 58 }, { 92, 100, 72 } },
  shore_width = 1600,
  coast = function(x, z)
    local islets = 9000 * (l.rolling(x, z, 4500, 3, 34) - 0.72) - 2500 * (1 - l.outskirts(x, z))
    return math.max(l.inside(x, z, ISLANDS), islets) + 2000 * (l.rolling(x, z, 2200, 5, 31) - 0.5)
  end,
  rise = function(x, z) return (0.2 + l.mountains(x, z, 3200, 32)) * mix(900, 1300, l.outskirts(x, z)) end,
  woods = function(x, z, rise)
    return smoothstep(0.4, 0.47, l.rolling(x, z, 900, 4, 33)) * smoothstep(900, 600, rise)
  end,
}
