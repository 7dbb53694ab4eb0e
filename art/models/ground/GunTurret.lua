-- Four anti-aircraft cannon with a tracking radar.
local build = require "models/kit/structures"
local turret = require "models/kit/turret"

local barrel = lathe {
  { 1, 0.26, "#454A4F" }, { 3, 0.24 }, { 3.1, 0.14, build.DARK }, { 6.2, 0.12 }, { 6.2, 0.21 }, { 7, 0.21 },
  sides = 6, last_level = 1,
}

return turret({
  box { size = { 2.2, 2, 3.6 }, bevel = 0.25, taper = { 0.9, 0.75 }, last_level = 1 },
  box { size = { 1.6, 0.2, 2 }, at = { 0, 1.02, 0 }, color = build.RED },
  box { size = { 0.8, 0.5, 0.4 }, at = { 0, 0.1, 1.6 }, color = build.GLASS },
  build.dish { at = { 0, 1.9, -0.9 }, radius = 0.9 },
  mirror {
    box { size = { 1, 1.7, 3.4 }, at = { 2.2, 0, 0 }, bevel = 0.18, last_level = 1 },
    box { size = { 1.1, 1.8, 0.6 }, at = { 2.2, 0, 0.8 }, color = build.RED },
    cylinder {
      radius = 0.75, length = 0.6, axis = "x", at = { 2.9, 0, -0.6 }, sides = 10, color = "#4C5344",
    },
    { at = { 2.2, -0.42, 0 }, row(2, { 0, 0.84, 0 }, barrel) },
  },
}, { { -2.2, 0.42, 7 }, { 2.2, 0.42, 7 }, { -2.2, -0.42, 7 }, { 2.2, -0.42, 7 } })
