-- A round in flight: the head on the right, the tail fading to the left. White, to be tinted.
local p = require "pictures/kit/particles"

return {
  size = { 256, 32 },
  pixel = function(u, v)
    local across, width = 2 * v - 1, 0.35 + 0.65 * u
    local light = p.bell(across, 0.3 * width) + 0.4 * p.bell(across, 0.65 * width)
    return 1, clamp(light) * smoothstep(0, 0.75, u) * smoothstep(1, 0.92, u) * p.rim(math.abs(across))
  end,
}
