-- A glowing gate to fly through along z. Its opening is 40 m across.
require "models/kit/shapes"

local SEGMENTS, RADIUS = 32, 21

local hoop = { radius = 1.1, sides = 6, material = "Glow", last_level = 1 }
for i = 0, SEGMENTS do
  local angle = 2 * math.pi * i / SEGMENTS
  hoop[i + 1] = { RADIUS * math.cos(angle), RADIUS * math.sin(angle), 0 }
end

return model {
  distant_versions = 0,
  materials = { Glow = { color = "#FBE25D", emissive = "#FBC83D" } },
  strut(hoop),
  around(8, "z", box { size = { 3, 3.2, 3.2 }, at = { 0, RADIUS, 0 }, bevel = 0.5, color = "#1B2A44" }),
  around(4, "z", extrude {
    { 0, 23.4 }, { 3.6, 28 }, { 0, 26.6 }, { -3.6, 28 },
    axis = "z", from = -0.5, to = 0.5, material = "Glow",
  }),
}
