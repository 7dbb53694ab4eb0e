-- Four bursts (2 x 2) of burning gas, seen along the barrel.
local p = require "pictures/kit/particles"

local heat_colour = ramp {
  { 0, "#FF600000" }, { 0.3, "#FF962890" }, { 0.6, "#FFD878F0" }, { 1, "#FFFFF4" },
}

return {
  size = 256, frames = 2,
  pixel = function(u, v, frame)
    local _, _, distance, bearing = p.centred(u, v)
    local jets = fbm(bearing, distance / 4, { 9, 2 }, 4, frame, 0.6) ^ 2.5
    local gas = p.bell(distance, 0.25 + 1.1 * jets) * (0.25 + 0.9 * fbm(u, v, 7, 3, frame))
    local r, g, b, a = heat_colour(gas * (1.15 - distance) + 0.8 * p.bell(distance, 0.24))
    return r, g, b, a * p.rim(distance)
  end,
}
