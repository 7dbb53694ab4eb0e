-- A white-hot speck, long from left to right.
local p = require "pictures/kit/particles"

return {
  size = 64,
  pixel = function(u, v)
    local x, y, distance = p.centred(u, v)
    local core = p.bell(x, 0.6) * p.bell(y, 0.11)
    local halo = p.bell(x, 0.6) * p.bell(y, 0.3)
    return 1, mix(0.7, 1, core), mix(0.3, 0.95, core), clamp(core + 0.35 * halo) * p.rim(distance)
  end,
}
