-- Vehicles that stand alone or as part of an installation. They face along z.
local build = require "models/kit/structures"

local vehicles = {}

--- A pair of wheels on the ground, `x` from the centre line.
function vehicles.axle(x, z, radius, sides)
  local tyre = {
    { 0, radius, "#1B1C1E" }, { radius * 0.7, radius }, { radius * 0.7, radius * 0.5, build.STEEL },
  }
  return mirror { lathe(with(tyre, { axis = "x", at = { x, radius, z }, sides = sides, crease = 50 })) }
end

function vehicles.truck(sides)
  return {
    color = build.OLIVE,
    build.block { 2, 0.5, 7.6, at = { 0, 0.7, 0 }, color = build.DARK },
    build.block { 2.4, 1.8, 1.7, at = { 0, 1.1, 1.8 }, taper = { 0.9, 0.8 } },
    build.block { 2.34, 0.55, 1.3, at = { 0, 2.1, 1.97 }, taper = { 0.96, 0.9 }, color = build.GLASS },
    build.block { 1.9, 0.9, 1.5, at = { 0, 1.1, 3.2 }, taper = { 0.85, 0.95 } },
    build.block { 2.5, 0.8, 4.7, at = { 0, 1.2, -1.5 } },
    build.block { 2.45, 1.4, 4.6, at = { 0, 2, -1.5 }, taper = { 0.75, 1 }, color = build.SAND },
    vehicles.axle(0.85, 2.9, 0.58, sides),
    row(2, { 0, 0, -1.3 }, vehicles.axle(0.85, -1.4, 0.58, sides)),
  }
end

function vehicles.tank()
  return {
    color = build.OLIVE,
    extrude {
      { 3.7, 1 }, { 2.2, 1.6 }, { -3.6, 1.7 }, { -3.6, 0.7 }, { 3, 0.6 }, axis = "x", from = -1.7, to = 1.7,
    },
    mirror {
      extrude {
        { 3.6, 0.95 }, { -3.7, 0.95 }, { -2.8, 0 }, { 2.6, 0 },
        axis = "x", from = 1.1, to = 1.8, color = build.DARK,
      },
    },
    build.block { 2.9, 0.9, 3.9, at = { 0, 1.6, -0.4 }, cut = 0.7, taper = { 0.8, 0.85 }, color = "#778158" },
    lathe { { 1, 0.2 }, { 6.2, 0.11 }, at = { 0, 2.05, 0 }, sides = 5, color = "#3F4630" },
    build.drum { { 2.4, 0.45 }, { 2.75, 0.4 }, at = { 0.5, 0, -0.6 }, sides = 6, color = build.RED },
  }
end

return vehicles
