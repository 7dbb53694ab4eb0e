-- Dunes and red table mountains, with a green fringe along a gulf in the west.
local l = require "pictures/kit/landscape"

local GULF = { { -4600, 1500, 2100 }, { -9000, 3500, 4200 }, { -15000, 2000, 6000 } }

local function coast(x, z)
  local river = math.abs(z - 4300 - 4500 * (l.rolling(x, 0, 4000, 2, 24) - 0.5) - 0.45 * x) * 0.7 - 190
  return math.min(2200 * (l.rolling(x, z, 3500, 5, 21) - 0.5) - l.inside(x, z, GULF), river)
end

return l.pictures {
  flats = { { 0, 0, 600 }, { 2200, 1500, 500 }, { -1300, -2200, 500 }, { 1700, -2000, 500 } },
  waters = { { -3300, 1300, 600 }, { -4800, 1500, 1200 } },
  trees = 0.8,
  chart = { { 150, 118, 78 }, { 146, 88, 62 } },
  shore_width = 1100,
  coast = coast,
  rise = function(x, z)
    local land = l.rolling(x, z, 4200, 5, 22, 0.47) + 0.05 * l.crests(x, z, 500, 3, 26) - 0.03
    local mesas = 0.3 * smoothstep(0.46, 0.6, land) + 0.35 * smoothstep(0.57, 0.62, land)
      + 0.35 * smoothstep(0.68, 0.73, land)
    return mesas * mix(620, 1250, l.outskirts(x, z))
  end,
  ripples = function(x, z)
    local drift = 420 * l.rolling(x, z, 900, 2, 27)
    return 52 * l.crests(x + 0.4 * z + drift, z * 0.4, 380, 2, 23, 0.25) * l.rolling(x, z, 3000, 1, 28) * 1.6
  end,
  woods = function(x, z, rise)
    local watered = 0.26 * smoothstep(1100, 200, coast(x, z))
    return smoothstep(0.72, 0.77, l.rolling(x, z, 700, 4, 25, 0.6) + watered) * smoothstep(200, 90, rise)
  end,
}
