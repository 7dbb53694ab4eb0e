-- Short and deep-chested, with forward-swept intakes, one big nozzle and tailplanes on booms behind it.
local jet = require "models/kit/jet"

-- The pale tape over a joint across the back.
local function saw_tooth(z, depth)
  local tape = { view = "top", width = 0.09, color = "edge" }
  for i = -4, 4 do tape[#tape + 1] = { i * 0.375, z + i % 2 * depth } end
  return tape
end

return jet.model {
  centre = -9.2, radome = -1.6, muzzle = { -1.3, 0.5, -5.6 }, number = { "035", -2.5, -0.26 },
  liveries = { "Gray", "Light", "Dark", "Desert" },
  materials = { Canopy = { color = "#3E2E1AD0", metallic = 0.9, roughness = 0.08 } },

  loft {
    tag = "body",
    { 0, 0.01, -0.25, -0.24, -0.23, upper = CHINE, lower = CHINE },
    { -0.7, 0.34, -0.46, -0.18, 0.08 },
    { -1.8, 0.62, -0.68, -0.1, 0.42 },
    { -3.2, 0.8, -0.84, 0, 0.7 },
    { -4.9, 0.92, -0.98, 0.1, 1.08 },
    { -7, 1.05, -1, 0.1, 1.1, upper = ROUND },
    { -10.5, 0.98, -0.95, 0.05, 0.94, lower = ROUND },
    { -13.1, 0.72, -0.72, 0, 0.72 },
  },
  loft {
    tag = "body",
    { -4.6, 0.8, 0.2, 0.36, 0.55, upper = CHINE, lower = FACET },
    { -5.4, 1.5, 0, 0.32, 0.72 },
    { -6.3, 1.76, -1.05, 0.24, 0.82 },
    { -7.8, 1.92, -1.08, 0.16, 0.88 },
    { -10.6, 1.9, -1.04, 0.12, 0.7, upper = LENS },
    { -12.2, 1.7, -0.55, 0.1, 0.46 },
    { -13, 1.55, -0.15, 0.08, 0.22 },
  },
  mirror {
    loft {
      intake = 0.5, segments = 2,
      {
        -4.5, 0.42, -0.76, -0.2, 0.36, x = 1.1, upper = CORNER, lower = CORNER, lean = 0.34,
        rake = { 0.5, 0.35 },
      },
      { -6.2, 0.52, -1, -0.3, 0.28, x = 1.1 },
      { -9, 0.5, -1, -0.3, 0.2, x = 1.1 },
    },
    -- The swelling that steers air into the intake.
    sphere {
      radius = 0.42, sides = 10, at = { 0.58, -0.25, -4.2 }, scale = { 0.72, 1, 2.2 }, crease = 70,
      last_level = 0,
    },
    loft {
      segments = 3,
      { -9.5, 0.3, -0.3, 0.1, 0.3, x = 1.25, upper = CHINE, lower = CHINE },
      { -11.6, 0.45, -0.45, 0.1, 0.46 },
      { -13, 0.42, -0.26, 0.08, 0.38 },
      { -15.1, 0.1, 0.03, 0.06, 0.09, x = 1.1 },
    },
  },
  jet.canopy {
    { -1.85, 0.05, 0.38, 0.44 },
    { -2.6, 0.39, 0.44, 0.94 },
    { -3.5, 0.48, 0.56, 1.25 },
    { -4.4, 0.42, 0.76, 1.25 },
    { -5.15, 0.14, 1.02, 1.11 },
    frames = { -2.7 }, seats = { { -3.6, 0.99 } },
  },
  box {
    size = { 0.26, 0.2, 0.6 }, at = { 0, -0.72, -1.9 }, rotate = { 190, 0, 0 }, taper = { 0.3, 0.4 },
    material = "Trim", color = "#3A3324",
  },
  jet.wings {
    { 1.6, 0.16, -7.5, -12.5, 0.3 }, { 5.35, 0.06, -10.05, -11.55, 0.06 },
    surfaces = { { "Flap", 0.08, 0.72, 0.2, 0.28 }, { "Slat", 0.1, 0.98, 0.11, 0.22, leading = true } },
    pylons = { General = 4.3, Super = 3 },
  },
  jet.bay { half_width = 0.8, y = -1.06, front = -6.4, back = -10 },
  jet.slabs("Elevator", { { 1.25, 0.06, -12.7, -15.65, 0.14 }, { 3.45, 0.04, -14.2, -15.08, 0.04 } }),
  jet.fins {
    { 1.35, 0.35, -11, -13.7, 0.17 },
    { 2.28, 2.65, -13.05, -14.45, 0.06 },
    rudder = { 0.06, 0.95, 0.26, 0.32 }, number = "35",
  },
  jet.nozzles { at = { 0, 0, -13.1 }, radius = 0.7, length = 1.2, exit = 0.76 },
  jet.gear { nose = { 0, -0.8, -3.6 }, main = { 1.6, -0.5, -9.8 }, track = 2.05, ground = -2 },
  decals = {
    jet.hatch { { 0, -5.6 }, { 0.2, -5.8 }, { 0.4, -5.6 }, { 0.4, -6.9 }, { 0.2, -7.1 }, { 0, -6.9 } },
    saw_tooth(-7.6, 0.3),
    saw_tooth(-10.3, -0.3),
  },
}
