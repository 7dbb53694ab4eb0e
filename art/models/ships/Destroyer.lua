-- An escort with slanted deckhouses, missile cells and a landing pad.
local build = require "models/kit/structures"
local ship = require "models/kit/ship"

local function cells(z)
  local hatch = build.block { 1.5, 0.9, 1.5, color = "#C4C9CD" }
  return {
    at = { 0, 6, z },
    build.block { 8.6, 0.6, 6.6, color = build.DARK },
    { at = { -3, 0, -2 }, row(3, { 0, 0, 2 }, row(4, { 2, 0, 0 }, hatch)) },
  }
end

return build.model {
  livery = { base = "#929CA5", wear = 1.6 },
  ship.hull { length = 150, beam = 20, deck = 6, sheer = 3.5, deck_color = "#555D66", number = "52" },
  ship.guns({ 0, 6.4, 47 }, 0, 5.5, 1),
  cells(36),
  ship.house { 18, 9, 22, at = { 0, 6, 17 }, cut = 4.5, taper = { 0.8, 0.85 } },
  ship.house { 14, 3, 12, at = { 0, 15, 19 }, cut = 3, windows = { 1.3 } },
  ship.house { 12, 5, 34, at = { 0, 6, -9 }, taper = { 0.85, 0.96 } },
  ship.house { 17, 5.5, 20, at = { 0, 6, -36 }, taper = { 0.85, 0.95 } },
  ship.funnel({ 0, 11, -1 }, 7, 9, 10),
  ship.funnel({ 0, 11, -18 }, 7, 8, 10),
  build.mast({ 0, 15, 11 }, 24),
  build.radome({ 0, 18.3, 20 }, 1.8),
  mirror {
    lathe {
      { 0, 2 }, { 0.6, 2 }, at = { 5.6, 11.4, 24.4 }, aim = { 1, 0.25, 1 }, sides = 8, color = "#D9DBD6",
    },
    build.radome({ 4.5, 11.8, -29 }, 1.3),
    ship.lifeboat { 7.6, 7.6, -10 },
    build.block { 5, 4.2, 1, at = { 3.6, 6, -45.7 }, color = build.DARK },
  },
  build.mounts { { 0, 7.6, 60 }, { 0, 11.8, -38 } },
  decals = {
    build.helipad(0, -60, 13, "hull"),
    build.mark(build.RED, 2, { { -6, 62 }, { 0, 68 }, { 6, 62 }, on = "hull" }),
  },
}
