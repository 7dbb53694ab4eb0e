-- A walled camp: headquarters, barracks, sheds, watchtowers, vehicles and a landing pad.
local build = require "models/kit/structures"
local vehicles = require "models/kit/vehicles"

local RED, SAND = build.RED, build.SAND

local watchtower = {
  at = { 53, 0, 53 },
  build.block { 4, 9, 4, taper = { 0.65, 0.65 }, color = build.CONCRETE },
  build.block { 5, 3, 5, at = { 0, 9, 0 }, color = SAND, roof = RED, windows = { 1.4 } },
}

local barracks = {
  build.block { 24, 4.5, 9, color = SAND, windows = { 2 }, last_level = 1 },
  build.block { 25, 2.6, 10.4, at = { 0, 4.5, 0 }, taper = { 1, 0.02 }, color = "#A5392B", last_level = 1 },
}

return build.model {
  livery = { base = "#9A8F70", camouflage = { "#8B8465" }, scale = 14, softness = 0.3, wear = 1.5 },
  paint = { seams = 0 },
  build.apron(124, 124, 25),
  {
    at = { 0, 0.4, 0 },
    around(4, "y", {
      watchtower,
      mirror { build.block { 45, 3.5, 1.4, at = { 30, 0, 54 }, taper = { 1, 0.5 }, color = build.CONCRETE } },
    }),
    {
      at = { -28, 0, 28 },
      build.block { 32, 8, 22, color = SAND, roof = "#555C48", windows = { 2, 5.4 }, last_level = 1 },
      build.block {
        12, 6, 12, at = { -7, 8, 0 }, cut = 2, color = SAND, roof = RED, windows = { 3.6 }, last_level = 1,
      },
      build.radome({ 9, 8.3, 2 }, 3.6, 10),
      build.mast({ -7, 14, 0 }, 16),
    },
    row(3, { 0, 0, -13 }, { at = { -32, 0, -16 }, barracks }),
    row(2, { 21, 0, 0 }, build.shed { 18, 8, 24, at = { 19, 0, -37 }, color = build.OLIVE }),
    { at = { 14, 0, -14 }, last_level = 0, row(3, { 7, 0, 0 }, vehicles.tank()) },
    { at = { 38, 0, -14 }, last_level = 0, row(2, { 6, 0, 0 }, vehicles.truck(5)) },
    build.tank({ 45, 0, 13 }, 4, 6),
  },
  decals = {
    build.mark("#4A4B4A", 10, { { 0, -62 }, { 0, 62 } }),
    build.mark("#4A4B4A", 10, { { -62, 0 }, { 62, 0 } }),
    build.mark("#6C6C66", nil, build.rectangle(29, -28, 46, 44)),
    build.mark(build.WHITE, 0.4, { { 0, -62 }, { 0, 62 }, opacity = 0.6 }),
    build.helipad(27, 31, 26, "apron"),
  },
}
