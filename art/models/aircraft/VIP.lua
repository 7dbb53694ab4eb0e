-- A business jet: a slim cabin with round windows, engines on the tail, winglets and a T-tail.
local aircraft = require "models/kit/aircraft"
local decals = require "models/kit/decals"

local windows = {}
for i = 1, 8 do windows[i] = aircraft.glazing { { -6 - i * 1.4, 0.4 }, width = 0.58 } end

return aircraft.model {
  centre = -16, liveries = { "Ally", "Enemy" }, camouflage_scale = 9,

  loft {
    tag = "body", segments = 5,
    { 0, 0.03, -0.53, -0.5, -0.47 }, { -0.9, 0.55, -0.92, -0.45, -0.02 }, { -2.4, 1, -1.15, -0.25, 0.5 },
    { -4, 1.25, -1.28, -0.05, 1.17 }, { -6.5, 1.35, -1.35, 0, 1.35 }, { -19, 1.35, -1.35, 0, 1.35 },
    { -24, 0.85, -0.5, 0.35, 1.2 }, { -28, 0.15, 0.5, 0.68, 0.85 },
  },
  aircraft.wings("wing", {
    { 0, -0.95, -10.6, -17.6, 0.75 }, { 4.5, -0.7, -13.8, -17.8, 0.42 }, { 14, 0, -19.8, -21.2, 0.14 },
    badge = { 8.5, -17.7, 1.7 },
  }),
  mirror {
    wing {
      { 13.95, 0, -19.9, -21.2, 0.12 }, { 14.7, 1.7, -21.5, -22.1, 0.06 }, tag = "wing", last_level = 1,
    },
    aircraft.engine({ 2.25, 0.8, -19.2 }, 0.88, 5),
    wing { { 0.6, 0.6, -20.2, -23.6, 0.35 }, { 2, 0.75, -20.4, -23.2, 0.3 } },
    marker("WingTip", { 14, 0, -21.2 }),
  },
  aircraft.fin { { 0, 1, -22, -27, 0.45 }, { 0, 5.6, -26.2, -29.2, 0.28 }, badge = { -25.9, 3, 1.6 } },
  aircraft.wings("tail", { { 0, 5.6, -26, -29.1, 0.28 }, { 5.4, 5.6, -29.3, -30.5, 0.1 } }),
  decals = {
    decals.sides { { -0.5, -0.6 }, { -18, -0.5 }, { -27, 0.6 }, width = 0.55, color = "flash", on = "body" },
    decals.sides { { -2, -0.1 }, { -18, -0.08 }, width = 0.12, color = "#E2BE4A", on = "body" },
    aircraft.glazing { { -2.3, 0.45 }, { -3.2, 0.88 }, { -4.5, 0.82 }, { -4.4, 0.38 } },
    windows,
  },
}
