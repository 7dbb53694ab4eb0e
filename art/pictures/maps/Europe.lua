-- A farmed valley with lakes, between wooded foothills and snowy peaks.
local l = require "pictures/kit/landscape"

local LAKES = { { -2700, 1700, 1200 }, { -3500, 3600, 1100 }, { -3000, 5600, 800 }, { 5500, -6000, 1600 } }

return l.pictures {
  flats = { { 300, 200, 600 }, { 1100, 2400, 500 }, { -1500, -1900, 500 }, { 1900, -1700, 500 } },
  waters = { { -2700, 1700, 600 } },
  trees = 0.6,
  chart = { { 72, 104, 54 }, { 176, 180, 190 } },
  coast = function(x, z) return 1500 * (l.rolling(x, z, 2500, 4, 11) - 0.5) - l.inside(x, z, LAKES) end,
  rise = function(x, z)
    local valley = smoothstep(0.22, 0.55, l.rolling(x, z, 8000, 2, 15))
    return l.mountains(x, z, 5000, 12) * mix(620, 500 + 1350 * valley, l.outskirts(x, z))
  end,
  woods = function(x, z, rise)
    local on_slopes = 0.17 * smoothstep(30, 200, rise)
    return smoothstep(0.6, 0.64, l.rolling(x, z, 1500, 4, 13) + on_slopes) * smoothstep(760, 560, rise)
  end,
}
