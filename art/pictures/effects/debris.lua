-- Sixteen torn and scorched scraps of metal (4 x 4).
local p = require "pictures/kit/particles"

-- A scrap is whatever lies inside a handful of straight cuts.
local function depth_inside(x, y, frame)
  local depth, cuts = 1, 4 + frame % 3
  for cut = 1, cuts do
    local angle = (cut + 0.6 * hash(frame, cut)) / cuts * 2 * math.pi
    depth = math.min(depth, 0.25 + 0.3 * hash(frame, cut, 1) - x * math.cos(angle) - y * math.sin(angle))
  end
  return depth
end

return {
  size = 256, frames = 4,
  pixel = function(u, v, frame)
    local x, y, distance = p.centred(u, v)
    local depth = depth_inside(x, y * (1 + hash(frame, 0, 2)), frame) + 0.25 * (fbm(u, v, 6, 2, frame) - 0.5)
    local _, _, facet = cellular(u, v, 3, frame)
    local torn_edge = 0.18 * smoothstep(0.1, 0, depth)
    local shade = (0.16 + 0.4 * facet) * (0.5 + fbm(u, v, 5, 3, frame + 20)) + torn_edge
    return shade, shade * 0.98, shade * 0.95, smoothstep(0, 0.04, math.min(depth, 0.92 - distance))
  end,
}
