-- Snowfields and dark firs along a fjord.
local l = require "pictures/kit/landscape"

return l.pictures {
  flats = { { -500, 0, 600 }, { -1500, 2200, 500 }, { -2300, -1500, 500 }, { 100, -2400, 500 } },
  waters = { { 2700, 900, 500 }, { 2900, -1200, 500 } },
  trees = 0.55,
  chart = { { 176, 188, 204 }, { 206, 212, 224 } },
  shore_width = 1200,
  coast = function(x, z)
    local bend = 7000 * (l.rolling(0, z, 7000, 2, 44) - 0.5) * smoothstep(1500, 6000, math.abs(z))
    local fjord = math.abs(x - 2800 - bend + 0.3 * math.max(z - 1500, 0)) - 800
    local arm = math.abs(z - 6000 + 0.3 * x + 4000 * (l.rolling(x, 0, 6000, 2, 45) - 0.5)) - 550
    return math.min(fjord, arm) + 1300 * (l.rolling(x, z, 2500, 5, 41) - 0.5)
  end,
  rise = function(x, z) return l.mountains(x, z, 5000, 42) * mix(820, 1750, l.outskirts(x, z)) end,
  woods = function(x, z, rise)
    return smoothstep(0.52, 0.6, l.rolling(x, z, 1200, 5, 43, 0.6)) * smoothstep(480, 280, rise)
  end,
}
