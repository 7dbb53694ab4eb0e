-- A star of uneven rays round a white core: the first instant of a blast, or a decoy flare.
local p = require "pictures/kit/particles"

return {
  size = 256,
  pixel = function(u, v)
    local x, y, distance, bearing = p.centred(u, v)
    local rays = fbm(bearing, 0.4, { 22, 1 }, 2, 4) ^ 3 * 2.2 * p.bell(distance, 0.5)
    local cross = p.bell(y, 0.022) * p.bell(x, 0.7) + p.bell(x, 0.022) * p.bell(y, 0.55)
    local core = 1.2 * p.bell(distance, 0.17) + 0.3 * p.bell(distance, 0.45)
    local light = clamp(core + 0.6 * rays + 0.6 * cross)
    return 1, mix(0.85, 1, light), mix(0.6, 1, light), light * p.rim(distance)
  end,
}
