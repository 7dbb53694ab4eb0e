-- What ships have in common. The origin is on the waterline, and the bow points along z.
local build = require "models/kit/structures"
local decals = require "models/kit/decals"

local ship = { GRAY = "#9AA3AB", ROOF = "#4C545D" }

-- Along the hull from the stem: share of the length, of the beam, and of the bow's rise.
local STATIONS = {
  { 0, 0.015, 1 }, { 0.07, 0.36, 0.62 }, { 0.18, 0.74, 0.15 }, { 0.34, 1, 0 }, { 0.75, 1, 0 },
  { 0.92, 0.86, 0 }, { 1, 0.66, 0 },
}

--- A painted hull with a flat `deck` at that height, which rises by `sheer` at the bow. `fullness` above 1
--- makes the ends blunter. `number` is painted on the bows.
function ship.hull(fields)
  local length, deck, half = fields.length, fields.deck, fields.beam / 2
  local hull = { material = fields.material or "Skin", color = fields.color, tag = "hull", segments = 4 }
  for i, station in ipairs(STATIONS) do
    local top = deck + fields.sheer * station[3]
    local width = half * (i == 1 and station[2] or station[2] ^ (1 / (fields.fullness or 1)))
    hull[i] = {
      length * (0.5 - station[1]), width, -deck * 0.7, top - 0.1, top,
      lower = i < 3 and ROUND or BOXY, rake = i == 1 and { 0, 0.5 } or nil,
    }
  end
  local function strake(low, high, color)
    return with(build.rectangle(0, (low + high) / 2, length * 2, high - low), {
      view = "left", wraps = true, on = "hull", color = color,
    })
  end
  local marks = {
    strake(-30, deck * 0.2, "#1C1E21"),
    strake(-30, deck * 0.08, "#7E2B22"),
    build.mark(fields.deck_color, nil, with(build.rectangle(0, 0, half * 3, length * 2), { on = "hull" })),
  }
  for _, view in ipairs(fields.number and { "left", "right" } or {}) do
    local style = { color = build.WHITE, on = "hull" }
    marks[#marks + 1] = decals.text(fields.number, view, { length * 0.38, deck * 0.72 }, deck * 0.55, style)
  end
  return { loft(with(hull, { last_level = 1 })), decals = marks }
end

--- A gray deckhouse with a dark roof, which shows from afar.
function ship.house(fields)
  return build.block(with({ color = ship.GRAY, roof = ship.ROOF, last_level = 1 }, fields))
end

function ship.funnel(at, width, height, length)
  return {
    at = at, scale = { width / 2, height, length / 2 },
    build.drum {
      { 0, 1, ship.GRAY }, { 0.62, 0.9, build.RED }, { 0.85, 0.86, build.DARK }, { 1, 0.84 },
      sides = 8, last_level = 1,
    },
  }
end

--- A fixed gun house `size` wide.
function ship.guns(at, heading, size, barrels)
  local barrel = lathe { { 0.2, 0.055 }, { 1.65, 0.03 }, sides = 4, color = "#363B41", rotate = { -7, 0, 0 } }
  return {
    at = at, rotate = { 0, heading, 0 }, scale = size, last_level = size > 5 and 1 or 0,
    build.block { 1, 0.36, 1.2, cut = 0.2, taper = { 0.8, 0.75 }, color = "#B4BBC1" },
    { at = { -0.11 * (barrels - 1), 0.15, 0 }, row(barrels, { 0.22, 0, 0 }, barrel) },
  }
end

function ship.lifeboat(at)
  return lathe { { 4, 0 }, { 2.5, 1.3 }, { -3, 1.3 }, { -4, 0 }, at = at, sides = 5, color = "#F0701C" }
end

return ship
