-- The carrier of the missions. `TakeOff` is on the starboard catapult, which has a clear run to the bow.
local build = require "models/kit/structures"
local carrier = require "models/kit/carrier"

local DECK = carrier.DECK

local marks = { carrier.wear() }
for _, line in ipairs(carrier.lines(0.9)) do marks[#marks + 1] = build.mark(line.color, line.width, line) end
marks[#marks + 1] = build.mark(build.WHITE, 1.4, with(carrier.OUTLINE, {
  [#carrier.OUTLINE + 1] = carrier.OUTLINE[1],
}))

local deck_paint = build.mark("#4B5057", nil, build.rectangle(0, 0, 100, 330))
local platforms, mounts = {}, {
  { 22, DECK - 1, 118 }, { -21, DECK - 1, 118 }, { 25, DECK - 1, -146 }, { -23, DECK - 1, -146 },
}
for i, at in ipairs(mounts) do
  platforms[i] = build.drum {
    { -7, 1 }, { -1, 7.5 }, { 0, 7.5 }, at = at, sides = 8, color = "#848D96", last_level = 1,
  }
end

return build.model {
  livery = { base = "#8C959E", wear = 1.8 },
  paint = { size = 1024 },
  carrier.hull { number = "77", deck_color = "#848D96" },
  extrude(with(carrier.OUTLINE, {
    from = DECK - 2, to = DECK, material = "Skin", tag = "apron", sharpness = 1.6,
  })),
  { at = carrier.ISLAND, carrier.island(8) },
  row(4, { 0, 0, -14 }, carrier.parked_jet(26, -24, -70)),
  row(2, { 0, 0, -14 }, carrier.parked_jet(26, -98, -70)),
  carrier.parked_jet(27, 44, -60),
  carrier.parked_jet(27, 62, -60),
  platforms,
  build.mounts(mounts),
  marker("TakeOff", { 8, DECK, 62 }),
  decals = { deck_paint, marks },
}
