-- Two cooling towers, a turbine hall, chimneys and a switchyard.
local build = require "models/kit/structures"

local function cooling_tower(x)
  return build.drum {
    { 0, 23, "#3A3C3E" }, { 4, 22, "#CFCCC2" }, { 18, 17.4 }, { 32, 14.2 }, { 44, 13 },
    { 50, 13.2, build.RED },
    { 56, 13.9, build.WHITE }, { 60, 14.5 }, { 60, 13.5, "#6C6A66" }, { 44, 12, "#33363A" }, { 44, 0 },
    at = { x, 0, -24 }, sides = 20, ribs = 0.95,
  }
end

local transformer = {
  build.block { 5, 4, 4, color = "#55646C" },
  mirror { build.beam(0.35, { { 1.4, 4, 0 }, { 2, 7.5, 0 }, color = "#9A5B3C" }) },
}

return build.model {
  livery = { base = "#85857F", wear = 2 },
  paint = { size = 256, plate_size = 12 },
  build.apron(130, 116, 25),
  cooling_tower(-29),
  cooling_tower(29),
  build.block {
    58, 17, 24,
    at = { -12, 0, 30 }, color = "#9C5540", roof = "#3F464D", windows = { 5, 11, 12.5 }, last_level = 1,
  },
  build.block {
    22, 29, 20, at = { -26, 0, 24 }, color = "#B9BEC0", roof = build.RED, windows = { 24 }, last_level = 1,
  },
  row(3, { 9, 0, 0 }, build.block { 5, 2, 16, at = { -8, 17.3, 30 }, taper = { 0.3, 1 }, color = "#8FB1C4" }),
  row(2, { 0, 0, 17 }, build.chimney({ -52, 0, 18 }, 3.8, 76)),
  mirror {
    build.beam(1.6, { { 6, 6, 20 }, { 6, 6, 6 }, { 20, 6, -12 }, color = build.STEEL, last_level = 0 }),
  },
  row(2, { 0, 0, 11 }, row(3, { 9, 0, 0 }, { at = { 27, 0.4, 32 }, transformer })),
  build.lattice {
    at = { 55, 0, 38 }, foot = 7, head = 1, height = 30, storeys = 3, radius = 0.4, color = "#4A5057",
    last_level = 0,
  },
  row(2, { 0, -5, 0 }, build.beam(0.45, { { 48, 28, 38 }, { 62, 28, 38 }, color = "#4A5057" })),
  row(2, { 16, 0, 0 }, build.tank({ 32, 0.4, 14 }, 6, 9)),
  decals = {
    build.mark("#454647", 7, { { -65, 51 }, { 20, 51 }, { 20, 4 }, { -65, 4 } }),
    build.mark(build.YELLOW, 0.8, build.rectangle(42, 38, 36, 24)),
  },
}
