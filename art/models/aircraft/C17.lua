-- A fat transport with a high, drooping wing, four engines, winglets and a T-tail.
local aircraft = require "models/kit/aircraft"
local decals = require "models/kit/decals"

return aircraft.model {
  centre = -23, liveries = { "Ally", "Enemy" }, camouflage_scale = 7,

  loft {
    tag = "body", segments = 5,
    { 0, 0.05, -1.05, -1, -0.95 }, { -0.8, 1.15, -1.95, -0.95, 0.05 }, { -2.8, 2.2, -2.6, -0.6, 1.1 },
    { -5, 2.9, -2.95, -0.3, 2.6 }, { -9.5, 3.4, -3.1, 0, 3.35 }, { -30, 3.4, -3.1, 0, 3.4 },
    { -38, 2.9, -0.9, 1.2, 3.4 }, { -45, 1.5, 1.4, 2.4, 3.4 }, { -49, 0.25, 2.7, 2.95, 3.2 },
  },
  loft {
    { -13, 0.5, 2, 2.8, 3.2 }, { -18, 3.6, 1.5, 2.9, 4.2 }, { -25, 3.6, 1.5, 2.8, 4 },
    { -32, 0.5, 2, 2.8, 3.3 },
  },
  loft {
    { -16, 2, -2.6, -2, -1 }, { -20, 4.6, -3.3, -2.1, -0.3 }, { -27, 4.6, -3.3, -2.1, -0.3 },
    { -33, 2, -2, -1.4, -1 },
  },
  aircraft.wings("wing", {
    { 2, 3.3, -16, -26.5, 1.4 }, { 25, 1.7, -28.6, -31.4, 0.35 }, badge = { 17.5, -27, 3 },
  }),
  mirror {
    wing { { 24.9, 1.7, -29, -31.4, 0.25 }, { 25.8, 4.5, -31.6, -32.6, 0.12 }, tag = "wing", last_level = 1 },
    aircraft.slung_engine({ 7.6, 0.6, -13.4 }, 1.35, 6.4, 2.3),
    aircraft.slung_engine({ 13.8, 0.2, -16.8 }, 1.35, 6.4, 2.3),
    marker("WingTip", { 25, 1.7, -31.4 }),
  },
  aircraft.fin { { 0, 3, -37.5, -46.5, 1 }, { 0, 12.6, -45, -51.5, 0.7 }, badge = { -44.6, 7, 3 } },
  aircraft.wings("tail", { { 0, 12.6, -45, -51, 0.6 }, { 9.9, 12.2, -50.6, -53, 0.2 } }),
  decals = {
    decals.band(1, -1.3, { color = "radome", on = "body" }),
    aircraft.glazing { { -2.7, 1.05 }, { -3.7, 1.85 }, { -5.6, 1.75 }, { -5.6, 1 } },
    decals.sides { { -7, 0 }, { -36, 0 }, width = 0.6, color = "flash", on = "body" },
  },
}
