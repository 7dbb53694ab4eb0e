-- A heavy bomber: a long slab-sided body, a huge swept wing, eight engines in pairs and a tall fin.
local aircraft = require "models/kit/aircraft"
local decals = require "models/kit/decals"

local function engines(x, y, z)
  return {
    aircraft.slung_engine({ x - 0.7, y, z }, 0.8, 5.6, 1.9),
    aircraft.engine({ x + 0.7, y, z }, 0.8, 5.6),
  }
end

return aircraft.model {
  centre = -21, liveries = { "Enemy", "Ally" }, camouflage_scale = 6,

  loft {
    tag = "body", segments = 4,
    { 0, 0.05, -0.65, -0.6, -0.55 }, { -1, 0.9, -1.45, -0.55, 0.25 }, { -3, 1.45, -1.9, -0.3, 0.95 },
    { -5, 1.65, -2.05, 0, 1.9, lower = BOXY }, { -10, 1.75, -2.15, 0, 2.1 }, { -30, 1.7, -2.1, 0, 2 },
    { -41, 1.1, -0.7, 0.5, 1.7 }, { -48.5, 0.4, 0.3, 0.75, 1.2 },
  },
  aircraft.wings("wing", {
    { 0, 1.6, -10, -21.5, 1.3 }, { 28, 0.6, -30.6, -34.2, 0.3 }, badge = { 21, -28.2, 3 },
  }),
  mirror {
    engines(10.2, -0.7, -13.6),
    engines(18, -1, -19.4),
    lathe {
      { 3, 0 }, { 1.6, 0.5 }, { -1.4, 0.5 }, { -3, 0 }, at = { 24.6, 0.1, -29 }, sides = 6, crease = 70,
    },
    marker("WingTip", { 28, 0.6, -34.2 }),
  },
  aircraft.fin { { 0, 1.4, -35, -45, 0.8 }, { 0, 10.5, -43.6, -46, 0.25 }, badge = { -41.8, 4.8, 3 } },
  aircraft.wings("tail", { { 0, 0.9, -38.4, -46.2, 0.6 }, { 8.4, 0.9, -45, -47, 0.18 } }),
  marker("BombBay", { 0, -2.2, -21 }),
  decals = {
    decals.band(1, -2.2, { color = "radome", on = "body" }),
    decals.band(-7, -8.4, { color = "flash", on = "body" }),
    aircraft.glazing { { -2.9, 0.85 }, { -3.9, 1.5 }, { -5.6, 1.45 }, { -5.6, 0.85 } },
  },
}
