-- A missile submarine on the surface, riding high enough to be found from the air.
local build = require "models/kit/structures"
local decals = require "models/kit/decals"

local function hatches(z) return decals.pair { { 1.4, z }, width = 2.1, color = "#B9BEC2", on = "casing" } end

return build.model {
  material = "Skin", fineness = 1.3,
  livery = { base = "#3A4048", underside = "#7E2B22", wear = 2 },
  paint = { plate_size = 4, seams = 0.3 },
  lathe {
    { 65, 0 }, { 63.5, 2.6 }, { 59, 5 }, { 51, 6.4 }, { 40, 6.7 }, { -25, 6.7 }, { -42, 5.4 }, { -56, 2.9 },
    { -65, 0.5 },
    at = { 0, -1.2, 0 }, sides = 20, tag = "hull",
  },
  loft {
    tag = "casing",
    { 44, 0.6, 3, 4.6, 5.4, upper = BOXY }, { 24, 3.6, 3, 4.6, 6.8 }, { -22, 3.6, 3, 4.6, 6.8 },
    { -42, 1, 2, 3.4, 4.2 },
  },
  wing { { 0, 5, 38, 21, 4 }, { 0, 14.5, 36.5, 25, 3.2 }, tag = "sail", last_level = 1 },
  wing { { 0, 0, -52, -61, 1.2 }, { 0, 9, -56.5, -61, 0.6 }, tag = "sail", last_level = 1 },
  mirror {
    last_level = 1,
    wing { { 1, 11, 35, 30.5, 0.7 }, { 7, 11, 33.8, 31, 0.35 } },
    wing { { 1, 0.3, -52, -60, 1 }, { 9, 0.3, -56, -60, 0.5 } },
  },
  {
    material = "Trim", color = build.STEEL,
    build.beam(0.25, { { 0, 14, 33 }, { 0, 20, 33 }, { 0, 20, 34 } }),
    build.beam(0.35, { { 0, 14, 30.5 }, { 0, 18, 30.5 } }),
    build.radome({ 0, 14.4, 28 }, 0.8),
  },
  build.mounts { { 0, 5.4, 47 }, { 0, 6.2, -28 } },
  decals = {
    hatches(16), hatches(12), hatches(8), hatches(4), hatches(0), hatches(-4), hatches(-8), hatches(-12),
    hatches(-16),
    decals.band(55, 52, { color = build.RED, on = "hull" }),
    decals.band(-44, -47, { color = build.RED, on = "hull" }),
    { { 40, 14 }, { 20, 14 }, view = "left", wraps = true, width = 1.8, color = build.RED, on = "sail" },
    { { -50, 8 }, { -64, 8 }, view = "left", wraps = true, width = 2.2, color = build.RED, on = "sail" },
    decals.text("73", "left", { 30, 8.8 }, 2.4, { color = build.WHITE, on = "sail" }),
    decals.text("73", "right", { 30, 8.8 }, 2.4, { color = build.WHITE, on = "sail" }),
  },
}
