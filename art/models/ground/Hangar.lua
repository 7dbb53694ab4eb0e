-- An airfield's hangar, with the apron in front of it.
local build = require "models/kit/structures"

local rib = { scale = { 1.02, 1.03, 1 }, color = "#59634C", last_level = 0, build.shed({ 36, 13, 1 })[1] }

return build.model {
  livery = { base = "#8F8E86", wear = 2 },
  paint = { size = 128 },
  build.apron(54, 70, 14),
  {
    at = { 0, 0.4, -8 },
    build.shed { 36, 13, 44, color = "#7C866C" },
    { at = { 0, 0, -21 }, row(5, { 0, 0, 8.5 }, rib) },
    build.block { 7, 4, 16, at = { 20.5, 0, 6 }, color = build.SAND, roof = "#59634C", windows = { 2 } },
  },
  decals = { build.mark(build.YELLOW, 1, { { 0, 10 }, { 0, 35 } }) },
}
