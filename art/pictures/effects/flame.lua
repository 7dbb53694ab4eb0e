-- Four tongues of fire (2 x 2) that point upwards, for burning wrecks.
local p = require "pictures/kit/particles"

local heat_colour = ramp {
  { 0, "#B0200400" }, { 0.25, "#F0600CB0" }, { 0.55, "#FFB030F0" }, { 1, "#FFF6D0" },
}

return {
  size = 256, frames = 2,
  pixel = function(u, v, frame)
    local x, y, distance = p.centred(u, v)
    local sway = (fbm(u, v, { 3, 2 }, 3, frame) - 0.5) * (1.1 - v)
    local body = p.bell(x + sway, 0.12 + 0.45 * v) * p.bell(y + 0.35, y > -0.35 and 0.95 or 0.4)
    local r, g, b, a = heat_colour(body * (0.3 + 1.6 * fbm(u + sway / 3, v, { 7, 3 }, 4, frame + 9)) - 0.12)
    return r, g, b, a * p.rim(distance)
  end,
}
