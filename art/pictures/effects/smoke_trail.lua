-- Missile smoke. Repeats from left to right.
local p = require "pictures/kit/particles"

return {
  size = { 512, 128 },
  pixel = function(u, v)
    local across = math.abs(2 * v - 1)
    local lumps, wisps = p.billows(u, v / 4, 10, 5), fbm(u, v, { 16, 4 }, 4, 6, 0.6)
    local density = smoothstep(0.95, 0.1, across + 0.45 * (0.75 - lumps) + 0.45 * (0.55 - wisps))
    return 0.76 + 0.16 * lumps + 0.14 * wisps, density * (0.65 + 0.35 * lumps) * p.rim(across)
  end,
}
