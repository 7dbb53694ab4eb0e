-- A giant rail gun on an armoured ring, fed by four banks of capacitors.
local build = require "models/kit/structures"

local ARMOUR, PLATE, RED = "#4B525B", "#8B939B", build.RED

local function coil(i)
  local size = 15.5 - i * 0.7
  return {
    build.block {
      size, 2.6, size * 0.75,
      cut = 2.4, last_level = 1, rotate = { 90, 0, 0 }, color = i % 2 == 0 and RED or PLATE,
    },
  }
end

local gun = {
  at = { 0, 31, 0 }, rotate = { -26, 0, 0 },
  box { size = { 17, 15, 38 }, at = { 0, 0, -2 }, bevel = 2, taper = { 0.75, 0.85 }, color = PLATE },
  box { size = { 6, 1, 26 }, at = { 0, 7.6, -2 }, color = RED },
  cylinder { radius = 5, length = 3, at = { 0, 0, -21.5 }, sides = 10, material = "Glow" },
  mirror {
    extrude {
      { 1.8, 14 }, { 6, 14 }, { 4.6, 92 }, { 1.8, 104 }, from = -2.8, to = 2.8, bevel = 0.6, color = ARMOUR,
    },
  },
  box { size = { 2.4, 2.4, 78 }, at = { 0, 0, 54 }, material = "Glow" },
  { at = { 0, 0, 24 }, row(5, { 0, 0, 13 }, coil) },
}

local capacitor = {
  at = { 41, 0, 41 },
  build.drum {
    { 0, 8, ARMOUR }, { 4, 7 }, { 4, 5.4, PLATE }, { 17, 5.4, RED }, { 19, 6.4 }, { 21, 3 },
    sides = 10, last_level = 1,
  },
  row(2, { 0, 5, 0 }, build.drum { { 7, 5.9 }, { 8.6, 5.9 }, sides = 10, material = "Glow", last_level = 0 }),
  build.beam(1.8, { { -3, 2, -3 }, { -20, 2, -20 }, color = build.DARK }),
}

return build.model {
  livery = { base = "#6E706F", wear = 2 },
  paint = { size = 256, plate_size = 10 },
  materials = { Glow = { color = "#FF7030", emissive = "#FF5A1E" } },
  build.apron(112, 112, 25),
  build.drum {
    { 0, 34, build.CONCRETE }, { 7, 29, RED }, { 7, 26, ARMOUR }, { 7, 22 }, { 13, 21, PLATE }, { 14, 19 },
    sides = 16,
  },
  around(8, "y", build.block {
    5, 9, 14, at = { 0, 0, 31 }, taper = { 0.7, 0.3 }, color = ARMOUR, last_level = 0,
  }),
  mirror {
    extrude {
      { 16, 13 }, { 6, 36 }, { -7, 36 }, { -17, 13 },
      axis = "x", from = 8.5, to = 14, bevel = 1, color = ARMOUR,
    },
    cylinder { radius = 4.2, length = 3, axis = "x", at = { 14, 30, 0 }, sides = 10, color = RED },
  },
  gun,
  around(4, "y", capacitor),
  decals = {
    build.mark(build.YELLOW, 88, { { 0, 0 } }),
    build.mark("#3A3D40", 84, { { 0, 0 } }),
  },
}
