-- Three triple turrets on a teak deck, a tower bridge and two funnels.
local build = require "models/kit/structures"
local ship = require "models/kit/ship"

local function barbette(z) return build.drum {
  { 7, 6 }, { 12.5, 6 }, at = { 0, 0, z }, color = ship.GRAY,
} end

return build.model {
  livery = { base = "#8D979F", camouflage = { "#525C68" }, pattern = "splinters", scale = 16, wear = 1.6 },
  ship.hull { length = 250, beam = 35, deck = 8, sheer = 4, deck_color = "#B59B6E", number = "61" },
  ship.guns({ 0, 8.3, 68 }, 0, 13, 3),
  barbette(47),
  ship.guns({ 0, 12.5, 47 }, 0, 13, 3),
  ship.guns({ 0, 8, -66 }, 180, 13, 3),
  ship.house { 25, 4, 88, at = { 0, 8, -8 }, cut = 6 },
  ship.house { 14, 4.5, 72, at = { 0, 12, -6 }, cut = 3 },
  ship.house { 15, 6, 17, at = { 0, 16.5, 22 }, cut = 4, windows = { 4 } },
  ship.house { 9, 14, 10, at = { 0, 22.5, 18 }, cut = 2, taper = { 0.7, 0.7 }, windows = { 4, 11 } },
  build.block { 13, 2, 2.5, at = { 0, 37, 19 }, color = ship.GRAY },
  build.mast({ 0, 34, 14 }, 18),
  build.mast({ 0, 16.5, -28 }, 25),
  ship.funnel({ 0, 16.5, 3 }, 8, 15, 12),
  ship.funnel({ 0, 16.5, -18 }, 8, 14, 12),
  ship.house { 6, 7, 7, at = { 0, 16.5, -36 }, cut = 1.5, windows = { 5 } },
  build.radome({ 0, 23.8, -36 }, 2.2),
  mirror {
    row(4, { 0, 0, -15 }, ship.guns({ 10, 12.3, 18 }, 60, 4.6, 2)),
    ship.lifeboat { 14.5, 9.3, -38 },
    build.beam(0.35, { { 2, 9.6, 98 }, { 2.5, 11.4, 115 }, color = build.DARK, last_level = 0 }),
  },
  build.crane({ 7, 8, -120 }, -20, 12),
  build.mounts { { 0, 9.5, 96 }, { 0, 12.3, -47 }, { -8, 8, -92 }, { 8, 8, -92 } },
  decals = {
    build.helipad(0, -108, 17, "hull"),
    build.mark(build.RED, 4, { { -12, 100 }, { 0, 110 }, { 12, 100 }, on = "hull" }),
  },
}
