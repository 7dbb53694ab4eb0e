-- A pressure wave: a sharp front with streaks trailing inwards.
local p = require "pictures/kit/particles"

local FRONT = 0.88

return {
  size = 256,
  pixel = function(u, v)
    local _, _, distance, bearing = p.centred(u, v)
    local streaks = fbm(bearing, distance * 0.3, { 36, 3 }, 3, 2)
    local offset = distance - FRONT
    local wake = p.bell(offset, offset < 0 and 0.08 + 0.25 * streaks or 0.03)
    return 1, 0.55 * p.bell(offset, 0.025) + 0.6 * streaks * wake
  end,
}
