-- Two packs of four missiles on either side of a guidance radar.
local build = require "models/kit/structures"
local turret = require "models/kit/turret"

local nose = lathe {
  { 2.7, 0.42, build.WHITE }, { 3.3, 0.38, build.RED }, { 3.9, 0.2 }, { 4.2, 0 }, sides = 8,
}

return turret({
  box { size = { 2.2, 1.8, 2.4 }, bevel = 0.2, last_level = 1 },
  build.dish { at = { 0, 0.5, 1.3 }, radius = 1.05 },
  mirror {
    at = { 2.8, 0.3, 0 },
    box { size = { 2.2, 2.2, 5.6 }, bevel = 0.15, color = "#7D856E", last_level = 1 },
    box { size = { 2.35, 2.35, 0.9 }, at = { 0, 0, 1.9 }, color = build.RED, last_level = 1 },
    box { size = { 2.35, 2.35, 0.35 }, at = { 0, 0, -2 }, color = "#4C5344" },
    box { size = { 1.9, 1.9, 5.7 }, color = build.DARK, last_level = 0 },
    { at = { -0.5, -0.5, 0 }, last_level = 0, row(2, { 0, 1, 0 }, row(2, { 1, 0, 0 }, nose)) },
  },
}, { { -3.3, 0.8, 4.4 }, { 3.3, 0.8, 4.4 }, { -2.3, -0.2, 4.4 }, { 2.3, -0.2, 4.4 } })
