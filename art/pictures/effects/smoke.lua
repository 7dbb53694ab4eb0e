-- Four different puffs (2 x 2), pale so that a tint makes them steam, dust or soot.
local p = require "pictures/kit/particles"

return {
  size = 512, frames = 2,
  pixel = function(u, v, frame)
    local _, y, distance = p.centred(u, v)
    local seed = 10 * frame
    local lumps, wisps = p.billows(u, v, 4, seed), fbm(u, v, 6, 5, seed, 0.6)
    local density = smoothstep(0.98, 0.25, distance + 0.38 * (0.8 - lumps) + 0.35 * (0.55 - wisps))
    local shade = 0.62 + 0.22 * p.lit(u, v, 4, seed) + 0.16 * lumps + 0.1 * y
    return shade, density * p.rim(distance)
  end,
}
