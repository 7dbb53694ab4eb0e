-- Rolling farmland and downs around a wide estuary that opens to the east.
local l = require "pictures/kit/landscape"

local SEA = { { 5200, 600, 2700 }, { 11500, -1500, 6000 }, { 1500, 12500, 3000 }, { 7000, 14000, 4500 } }

return l.pictures {
  flats = { { -300, 400, 600 }, { -2100, -1500, 500 }, { 300, 2600, 500 }, { 500, -2300, 500 } },
  waters = { { 3100, 300, 700 }, { 4600, 600, 1300 } },
  trees = 0.5,
  chart = { { 72, 104, 56 }, { 122, 122, 98 } },
  coast = function(x, z)
    local river = math.abs(z - 4700 - 5000 * (l.rolling(x, 0, 5000, 2, 4) - 0.5) + 0.25 * x) * 0.8 - 230
    local sea = 2600 * (l.rolling(x, z, 4000, 5, 1) - 0.5) - l.inside(x, z, SEA)
    return math.min(sea, river + math.max(x - 4500, 0))
  end,
  rise = function(x, z)
    local downs = smoothstep(0.3, 0.95, l.rolling(x, z, 3000, 5, 2, 0.42))
    local fells = smoothstep(0.45, 0.75, l.rolling(x, z, 12000, 1, 5)) * l.outskirts(x, z)
    return 430 * downs + 800 * fells * l.mountains(x, z, 6000, 6)
  end,
  woods = function(x, z, rise)
    return smoothstep(0.57, 0.6, l.rolling(x, z, 1300, 4, 3)) * smoothstep(560, 420, rise)
  end,
}
