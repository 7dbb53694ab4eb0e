-- A drilling platform on four columns, with a derrick, a flare boom and a landing pad.
local build = require "models/kit/structures"

local DECK = 26

return build.model {
  livery = { base = "#6A716E", wear = 2 },
  paint = { size = 256, plate_size = 6 },
  around(4, "y", {
    build.drum {
      { -25, 5, build.DARK }, { 3, 5, "#DE6A1E" }, { DECK - 3, 4.4 },
      at = { 22, 0, 22 }, sides = 10, last_level = 1,
    },
    build.beam(0.9, {
      { -22, 4, 22 }, { 0, DECK - 4, 22 }, { 22, 4, 22 }, color = "#DE6A1E", last_level = 0,
    }),
  }),
  build.block { 62, 4, 62, at = { 0, DECK - 4, 0 }, cut = 3, material = "Skin", tag = "apron" },
  build.drum { { -25, 1.2 }, { DECK - 2, 1.2 }, sides = 6, color = build.DARK },
  {
    at = { 0, DECK, 0 },
    build.block { 17, 6, 17, color = "#3A6591", roof = build.DARK, last_level = 1 },
    build.lattice {
      at = { 0, 6, 0 }, foot = 13, head = 3.5, height = 42, storeys = 5, radius = 0.65, last_level = 1,
      colors = { build.RED, build.WHITE },
    },
    build.block { 5, 3, 5, at = { 0, 48, 0 }, color = build.RED, last_level = 1 },
    build.block {
      26, 11, 14,
      at = { -14, 0, 21 }, color = build.WHITE, roof = build.STEEL, windows = { 2, 5, 8 }, last_level = 1,
    },
    build.drum {
      { 11, 5 }, { 13, 12 }, { 13.6, 12 }, at = { -26, 0, 27 }, sides = 8, material = "Skin", tag = "pad",
    },
    build.block { 14, 6, 20, at = { -21, 0, -14 }, color = build.YELLOW, roof = build.STEEL, last_level = 1 },
    row(3, { 0, 0, -11 }, build.tank({ 22, 0, 8 }, 4.4, 8)),
    row(4, { 1.8, 0, 0 }, build.beam(0.7, { { -3, 0.8, -12 }, { -3, 0.8, -28 }, color = "#8A4635" })),
    build.crane({ 27, 0, 27 }, 60, 28),
    build.crane({ -27, 0, -27 }, -120, 24),
    build.beam(0.9, { { 26, 0, -26 }, { 46, 24, -46 }, color = build.WHITE }),
    build.drum { { 0, 0.8, "#FFE070" }, { 2, 2, "#FF7A1C" }, { 8, 0 }, at = { 46, 24, -46 }, sides = 6 },
  },
  build.mounts { { 11, DECK, 22 }, { 11, DECK, -24 } },
  decals = {
    build.mark(build.YELLOW, 1.2, build.rectangle(0, 0, 59, 59)),
    build.helipad(-26, 27, 20, "pad"),
  },
}
