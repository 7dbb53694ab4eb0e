-- A search radar on a red and white tower. `Dish` turns about y.
local build = require "models/kit/structures"

return build.model {
  livery = { base = "#8F8E86", wear = 2 },
  paint = { size = 128 },
  build.apron(36, 36, 18),
  build.lattice {
    foot = 14, head = 6, height = 32, storeys = 5, radius = 0.55, colors = { build.RED, build.WHITE },
    last_level = 1,
  },
  build.block { 2, 32, 2, color = "#4A5057" },
  build.block {
    9, 3.6, 9,
    at = { 0, 32, 0 }, cut = 2, color = build.WHITE, roof = "#4A5057", windows = { 1.6 }, last_level = 1,
  },
  build.block {
    6, 4, 14, at = { 12.5, 0.4, 0 }, color = build.SAND, roof = build.RED, windows = { 2 }, last_level = 1,
  },
  build.radome({ -12, 0.4, 10 }, 3.2, 10),
  {
    name = "Dish", at = { 0, 36, 0 },
    build.drum { { 0, 2.2 }, { 1, 2.2 }, { 1.4, 1.2 }, { 6, 1 }, sides = 8, color = build.STEEL },
    box { size = { 3, 2.6, 4 }, at = { 0, 6, -1.4 }, color = "#4A5057" },
    { at = { 0, 7, 1.2 }, rotate = { -18, 0, 0 }, scale = { 1.4, 0.85, 1 }, build.dish { radius = 7.5 } },
  },
  decals = { build.mark(build.YELLOW, 0.7, build.rectangle(0, 0, 17, 17)) },
}
