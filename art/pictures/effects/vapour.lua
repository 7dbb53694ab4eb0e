-- The thin, streaked condensation behind a wing tip. Repeats from left to right.
local p = require "pictures/kit/particles"

return {
  size = { 256, 64 },
  pixel = function(u, v)
    local across = 2 * v - 1
    local strands = fbm(u, v, { 2, 10 }, 3, 7)
    return 1, (0.45 * p.bell(across, 0.2) + 0.85 * strands * p.bell(across, 0.55)) * p.rim(math.abs(across))
  end,
}
