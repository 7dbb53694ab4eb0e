-- Four storage tanks, with their pipes and pump house.
local build = require "models/kit/structures"

return build.model {
  livery = { base = "#77766F", wear = 2 },
  paint = { size = 128 },
  build.apron(52, 52, 14),
  around(4, "y", {
    build.tank({ 12.5, 0.4, 12.5 }, 9, 11),
    build.beam(0.5, { { 0, 2, 0 }, { 4.5, 2, 4.5 }, { 5.6, 12, 5.6 }, { 9, 13, 9 }, color = build.YELLOW }),
  }),
  build.block { 5, 4, 5, color = build.STEEL, roof = build.RED },
  decals = { build.mark(build.YELLOW, 0.8, build.rectangle(0, 0, 46, 46)) },
}
