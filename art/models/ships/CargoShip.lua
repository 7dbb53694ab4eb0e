-- A container ship with its bridge aft.
local build = require "models/kit/structures"
local ship = require "models/kit/ship"

local CONTAINERS = { "#B8432E", "#2C62A5", "#D9A02B", "#3C8A5C", "#D8D8D0", "#C9682A", "#2C8F9E" }

local function bay(number)
  local columns = number == 1 and 4 or 6
  local stacks = {}
  for column = 1, columns do
    local x, tiers = (column - (columns + 1) / 2) * 4.5, 1 + math.floor(hash(number, column) * 2.2 + 0.7)
    for tier = 1, tiers do
      stacks[#stacks + 1] = build.block {
        4.3, 3.4, 13,
        at = { x, 3.4 * (tier - 1), 0 }, last_level = 0,
        color = CONTAINERS[1 + math.floor(hash(number, column, tier) * #CONTAINERS)],
      }
    end
  end
  -- From afar the bay is this one block, which the lowest tier hides close up.
  local color = CONTAINERS[1 + number * 3 % #CONTAINERS]
  return { stacks, build.block { columns * 4.5 - 0.6, 3.3, 12.6, color = color, last_level = 1 } }
end

return build.model {
  livery = { base = "#24476B", wear = 2 },
  ship.hull { length = 190, beam = 30, deck = 10, sheer = 3, fullness = 1.9, deck_color = "#8A4635" },
  { at = { 0, 10, 58 }, row(8, { 0, 0, -14.5 }, bay) },
  ship.house {
    22, 17, 13,
    at = { 0, 10, -61 }, color = build.WHITE, roof = build.WHITE, windows = { 4, 7, 10, 13 },
  },
  ship.house { 31, 3.2, 8, at = { 0, 27, -59 }, color = build.WHITE, roof = "#3F7558", windows = { 1.4 } },
  ship.house { 14, 7, 11, at = { 0, 10, -73 }, color = build.WHITE, roof = "#3F7558" },
  ship.funnel({ 0, 17, -73 }, 7, 15, 9),
  build.mast({ 0, 30, -59 }, 11),
  build.mast({ 0, 12, 88 }, 10),
  mirror { ship.lifeboat { 12.6, 14, -62 }, build.radome({ 7, 30.4, -60 }, 1.2) },
  build.mounts { { 0, 11.3, 76 }, { 0, 10, -86 } },
}
