-- A chined nose, raked intakes, a clipped diamond wing, big canted fins and flat, vectoring nozzles.
local jet = require "models/kit/jet"

local METAL, SOOT = "#66645F", "#161412"

-- One of a nozzle's two flaps, hinged at its front; `up` is 1 or -1.
local function nozzle_flap(name, up)
  return extrude {
    { -0.5, 0 }, { 0.5, 0 }, { 0.5, -0.85 }, { 0, -1.35 }, { -0.5, -0.85 },
    name = name, at = { 0, 0.33 * up, 0 }, from = -0.04, to = 0.04, bevel = 0.025, color = METAL,
    last_level = 1,
  }
end

return jet.model {
  centre = -11.2, radome = -2.1, muzzle = { 1.6, 0.4, -7.6 }, number = { "022", -3, -0.25 },
  liveries = { "Camouflage", "Desert", "Arctic", "Dark" },
  materials = { Canopy = { color = "#54400FD0", metallic = 0.9, roughness = 0.08 } },

  loft {
    tag = "body",
    { 0, 0.01, -0.21, -0.2, -0.19, upper = CHINE, lower = CHINE },
    { -0.9, 0.36, -0.44, -0.15, 0.12 },
    { -2.2, 0.66, -0.66, -0.07, 0.45 },
    { -3.7, 0.84, -0.8, 0.02, 0.7 },
    { -5.2, 0.9, -0.9, 0.12, 0.84, lower = FACET },
    { -6.6, 0.98, -0.92, 0.14, 1.02 },
    { -9, 1.1, -0.9, 0.1, 0.86 },
    { -12.5, 1, -0.8, 0, 0.62 },
    { -15.8, 0.3, -0.3, 0, 0.3 },
    { -17.7, 0.04, -0.03, 0, 0.03 },
  },
  -- The broad middle, flat underneath.
  loft {
    tag = "body",
    { -5, 0.88, 0.1, 0.18, 0.3, upper = LENS, lower = FACET },
    { -6, 1.75, 0.08, 0.18, 0.56 },
    { -6.7, 2, -0.1, 0.17, 0.66 },
    { -7.5, 2.12, -0.94, 0.15, 0.7 },
    { -8.8, 2.3, -0.95, 0.1, 0.72 },
    { -12, 2.3, -0.9, 0.05, 0.6 },
    { -14.6, 2.05, -0.6, 0, 0.38 },
    { -16.2, 1.85, -0.3, 0, 0.14 },
  },
  mirror {
    loft {
      intake = 0.45, segments = 2,
      {
        -5.55, 0.5, -0.84, -0.33, 0.18, x = 1.2, upper = CORNER, lower = CORNER, lean = 0.45,
        rake = { -0.7, 0.9 },
      },
      { -7.4, 0.62, -0.93, -0.38, 0.17, x = 1.25 },
      { -10.5, 0.6, -0.9, -0.38, 0.1, x = 1.3 },
    },
    loft {
      segments = 3,
      { -9, 0.4, -0.3, 0, 0.5, x = 0.85 }, { -12.5, 0.68, -0.7, 0, 0.72, x = 0.75 },
      { -15, 0.62, -0.6, 0, 0.58, x = 0.68, upper = BOXY, lower = BOXY },
      { -16.2, 0.55, -0.4, 0, 0.4, x = 0.66, upper = SQUARE, lower = SQUARE },
    },
    loft {
      segments = 2,
      { -13.5, 0.3, -0.2, 0, 0.2, x = 1.6, upper = LENS, lower = LENS },
      { -16.4, 0.34, -0.2, 0, 0.2, x = 1.55 },
      { -18, 0.1, -0.03, 0, 0.03, x = 1.45 },
    },
    group {
      at = { 0.66, 0, -16.15 }, material = "Trim",
      nozzle_flap("NozzleUp", 1), nozzle_flap("NozzleDown", -1),
      box { size = { 1, 0.6, 0.2 }, color = SOOT, last_level = 2 },
      box { size = { 0.6, 0.14, 0.24 }, color = "#FF8A38" },
      mirror {
        extrude {
          { 0, 0.36 }, { -0.85, 0.3 }, { -1.1, 0 }, { -0.85, -0.3 }, { 0, -0.36 },
          axis = "x", from = 0.5, to = 0.54, color = "#45443F",
        },
      },
      marker("Nozzle2", { 0, 0, -0.9 }, "Nozzle1"),
    },
  },
  jet.canopy {
    { -2.4, 0.05, 0.44, 0.5 }, { -3.2, 0.38, 0.5, 1 }, { -4.2, 0.48, 0.58, 1.33 }, { -5.3, 0.42, 0.72, 1.3 },
    { -6.4, 0.1, 0.94, 1.02 },
    frames = {}, seats = { { -4.3, 1.05 } },
  },
  jet.wings {
    { 1.95, 0.1, -8.05, -15.3, 0.34 },
    { 6.1, -0.13, -11.8, -14.03, 0.09 },
    { 6.78, -0.17, -12.4, -13.3, 0.04 },
    surfaces = {
      { "Flap", 0.07, 0.5, 0.17, 0.24 },
      { "Aileron", 0.5, 0.85, 0.24, 0.32 },
      { "Slat", 0.1, 0.97, 0.085, 0.28, leading = true },
    },
    pylons = { General = 4.5, Super = 3.2 },
  },
  jet.bay { half_width = 0.8, y = -0.94, front = -7.6, back = -11.3 },
  jet.slabs("Elevator", {
    { 1.6, -0.02, -15.35, -18.1, 0.12 },
    { 2.75, -0.02, -15.5, -18.9, 0.12 },
    { 4.42, -0.02, -17, -18.35, 0.04 },
  }),
  jet.fins {
    { 1.5, 0.3, -12.75, -16.9, 0.2 },
    { 2.98, 3.1, -14.1, -15.5, 0.06 },
    rudder = { 0.06, 0.94, 0.27, 0.36 }, number = "Z22",
  },
  jet.gear { nose = { 0, -0.8, -5 }, main = { 1.4, -0.7, -11.6 }, track = 1.65, ground = -2 },
  decals = {
    jet.hatch {
      { 0.85, -7.3 }, { 1.1, -7.05 }, { 1.35, -7.3 }, { 1.35, -7.8 }, { 1.1, -8.05 }, { 0.85, -7.8 },
      opacity = 0.35,
    },
    jet.hatch { { 0, -8.6 }, { 0.25, -8.85 }, { 0.25, -9.6 }, { 0, -9.85 } },
  },
}
