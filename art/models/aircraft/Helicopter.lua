-- An attack helicopter with tandem seats. `MainRotor` turns about y and `TailRotor` about x.
local aircraft = require "models/kit/aircraft"
local decals = require "models/kit/decals"

local DARK = "#25282C"

local function blade(length, chord)
  return {
    box { size = { chord, 0.06, length * 0.9 }, at = { 0, 0, length * 0.45 }, color = DARK, last_level = 1 },
    box { size = { chord, 0.06, length * 0.1 }, at = { 0, 0, length * 0.95 }, color = "#E9B923" },
  }
end

local function wheel(at)
  return {
    strut { { at[1] * 0.5, at[2] + 1, at[3] + 0.4 }, at, radius = 0.07, sides = 4 },
    cylinder { radius = 0.3, length = 0.22, axis = "x", at = at, sides = 8 },
  }
end

return aircraft.model {
  centre = -5.2, liveries = { "Enemy", "Ally" },

  loft {
    tag = "body", segments = 4,
    { 0, 0.2, -0.5, -0.3, -0.1, upper = BOXY, lower = BOXY }, { -1.1, 0.55, -0.8, -0.3, 0.2 },
    { -3, 0.78, -0.95, -0.35, 0.45 }, { -4.6, 0.8, -0.95, -0.2, 1.3 }, { -7, 0.7, -0.85, 0, 1.2 },
    { -9, 0.36, -0.45, 0, 0.45 }, { -14.2, 0.18, -0.1, 0.12, 0.35 },
  },
  loft {
    segments = 3, material = "Trim", color = "#1C3A52", last_level = 1,
    { -1.1, 0.35, -0.1, 0.1, 0.2, upper = FACET }, { -1.9, 0.52, 0, 0.2, 0.88 }, { -2.9, 0.56, 0, 0.3, 1 },
    { -3.5, 0.56, 0, 0.4, 1.36 }, { -4.6, 0.5, 0, 0.5, 1.36 },
  },
  aircraft.wings("wing", { { 0.5, 0.05, -4.6, -5.9, 0.24 }, { 2.6, -0.1, -4.9, -5.8, 0.14 } }),
  aircraft.wings("tail", { { 0, 0.2, -13.3, -14.3, 0.12 }, { 1.7, 0.2, -13.5, -14.2, 0.07 } }),
  aircraft.fin { { 0, 0, -12.9, -14.3, 0.28 }, { 0, 2.4, -14.1, -15, 0.16 }, badge = { -14, 0.9, 0.7 } },
  mirror { aircraft.engine({ 1, 0.8, -5 }, 0.46, 3) },
  {
    material = "Trim", color = DARK,
    sphere { radius = 0.34, at = { 0, -0.3, 0.1 }, sides = 8 },
    strut { { 0, -0.8, -2.2 }, { 0, -1.2, -2.1 }, { 0, -1.2, -0.5 }, radius = 0.08, sides = 4 },
    mirror {
      cylinder { radius = 0.27, length = 1.7, at = { 1.45, -0.4, -5.1 }, sides = 8, color = "#626C47" },
      row(2, { 0.26, 0, 0 }, lathe {
        { 1, 0, "#D0281E" }, { 0.7, 0.1, "#DADDE0" }, { -0.8, 0.1 }, at = { 2.1, -0.28, -5.1 }, sides = 5,
      }),
      wheel { 1.05, -1.55, -3.9 },
    },
    wheel { 0, -0.85, -13.6 },
    {
      name = "MainRotor", at = { 0, 2, -5.2 },
      lathe {
        { -0.9, 0.16 }, { -0.15, 0.16 }, { 0, 0.5 }, { 0.3, 0.15 }, { 0.5, 0.6 }, { 0.85, 0 },
        axis = "y", sides = 8,
      },
      { rotate = { 0, 45, 0 }, around(4, "y", blade(7.3, 0.55)) },
    },
    {
      name = "TailRotor", at = { -0.3, 1.8, -14.4 },
      cylinder { radius = 0.14, length = 0.45, axis = "x", sides = 6 },
      around(4, "x", { rotate = { 0, 0, 90 }, blade(1.4, 0.25) }),
    },
  },
  marker("Muzzle", { 0, -1.2, -0.5 }),
  decals = { decals.band(-10, -10.9, { color = "flash", on = "body" }) },
}
