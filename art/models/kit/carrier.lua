-- The aircraft carrier, which missions show whole and the hangar shows from its deck.
local build = require "models/kit/structures"
local ship = require "models/kit/ship"
local decals = require "models/kit/decals"

local WHITE, YELLOW = build.WHITE, build.YELLOW

local carrier = {
  DECK = 18,
  ISLAND = { 28, 18, 8 },
  --- The flight deck from above, clockwise from the port bow.
  OUTLINE = {
    { -13, 160 }, { 13, 160 }, { 20, 104 }, { 36, 84 }, { 36, -122 }, { 23, -134 }, { 20, -160 },
    { -16, -160 }, { -22, -126 }, { -36, -112 }, { -36, 24 }, { -42, 70 }, { -22, 80 }, { -19, 104 },
  },
}

--- The point of the angled landing strip that lies `across` from its centre line at a z.
local function strip(across, z) return { 3 - (z + 158) * 0.14 + across, z } end

local function line(color, width, points) return with(points, { color = color, width = width }) end

--- The deck's painted lines, each a list of (x, z) with a `color` and a `width`.
function carrier.lines(width)
  local lines = {}
  local function add(...) lines[#lines + 1] = line(...) end
  for _, side in ipairs { -1, 1 } do
    add(WHITE, width, { strip(side * 11, -156), strip(side * 11, 68) })
    add(YELLOW, width * 0.7, { { side * 8 - 1.3, 54 }, { side * 8 - 1.3, 157 } })
    add(YELLOW, width * 0.7, { { side * 8 + 1.3, 54 }, { side * 8 + 1.3, 157 } })
  end
  for z = -150, 55, 14 do
    add(YELLOW, width, { strip(0, z), strip(0, z + 8) })
    add(build.RED, width * 0.7, { strip(14, z), strip(14, z + 7) })
    add(WHITE, width * 0.7, { strip(14, z + 7), strip(14, z + 14) })
  end
  for z = -120, -84, 12 do add(build.DARK, width * 0.5, { strip(-13, z - 2), strip(13, z + 2) }) end
  for _, z in ipairs { -92, -45, 42 } do add(YELLOW, width * 0.7, build.rectangle(28.5, z, 13, 20)) end
  return lines
end

--- The decals of the deck's darker landing strip, its tyre marks and the ship's number.
function carrier.wear()
  local marks = {
    build.mark("#30343A", nil, {
      strip(-11, -160), strip(11, -160), strip(11, 72), strip(-11, 72), opacity = 0.7,
    }),
    decals.text("77", "top", { 0, 140 }, 8, { color = WHITE, on = "apron" }),
  }
  for i = 1, 10 do
    local across, z = hash(i, 1) * 12 - 6, -140 + hash(i, 2) * 50
    local skid = { strip(across, z), strip(across * 0.6, z + 45), opacity = 0.4, blur = 0.8 }
    marks[#marks + 1] = build.mark("#141517", 0.9, skid)
  end
  return marks
end

--- The hull, and the sponsons that carry the deck's overhang.
function carrier.hull(fields)
  local deck = carrier.DECK
  local hull = {
    length = 312, beam = 42, deck = deck - 1.5, sheer = 0, fullness = 2.2, deck_color = ship.ROOF,
  }
  local function sponson(x, z, length)
    return build.block {
      8, 9, length * 0.8,
      at = { x, deck - 10.5, z }, taper = { 4, 1.25 }, color = "#848D96", last_level = 1,
    }
  end
  return { ship.hull(with(hull, fields)), sponson(19, -19, 204), sponson(-19, -22, 180) }
end

--- The island's tiers as { width, height, length, height of the foot, z }; all but the first are glazed.
carrier.TIERS = {
  { 10, 10, 32, 0, 0 }, { 12, 3.2, 25, 10, 2 }, { 13, 3.2, 19, 13.3, 4 }, { 9, 3.2, 12, 16.6, 4 },
}

--- The island, around its own foot; `sides` is the roundness of its radomes.
function carrier.island(sides)
  local island = {
    build.mast({ 0, 20, 1 }, 22),
    build.lattice {
      at = { 0, 10, -13 }, foot = 4, head = 2.2, height = 13, storeys = 3, radius = 0.2, color = "#5A6169",
      last_level = 0,
    },
    box { size = { 7, 3, 0.5 }, at = { 0, 24.6, -13 }, rotate = { -14, -35, 0 }, color = build.DARK },
    build.radome({ 0, 20, 7.5 }, 1.9, sides),
    mirror { build.radome({ 4, 13.4, -8 }, 1.5, sides) },
  }
  for i, tier in ipairs(carrier.TIERS) do
    island[#island + 1] = ship.house {
      tier[1], tier[2], tier[3],
      at = { 0, tier[4], tier[5] }, cut = 1.5, windows = { i > 1 and 1.5 or nil },
    }
  end
  for _, side in ipairs { -1, 1 } do
    local number = {
      at = { side * 5.02, 5.8, 5 }, rotate = { 0, side * -90, 0 }, color = WHITE, last_level = 0,
    }
    local seven = {
      { -1.4, 2.4 }, { 1.4, 2.4 }, { 1.4, 1.7 }, { 0, -2.4 }, { -0.9, -2.4 }, { 0.5, 1.6 }, { -1.4, 1.6 },
    }
    number[1] = row(2, { 3.6, 0, 0 }, extrude(with(seven, {
      axis = "z", from = -0.1, to = 0.1, at = { -1.8, 0, 0 },
    })))
    island[#island + 1] = number
  end
  return island
end

--- A simple jet, to be seen parked from some way off.
function carrier.parked_jet(x, z, heading)
  local wings = symmetric {
    { 0, 4 }, { 1.4, 1 }, { 5.6, -2.6 }, { 5.6, -3.9 }, { 1.4, -4 }, { 3.4, -7.6 }, { 0, -7 },
  }
  return {
    at = { x, carrier.DECK + 1.8, z }, rotate = { 0, heading, 0 }, color = "#B3BCC5", last_level = 0,
    lathe {
      { 9, 0 }, { 6, 0.65 }, { -1, 1 }, { -7, 0.8, build.DARK }, { -7.8, 0.6 }, sides = 6, crease = 70,
    },
    lathe { { 6.4, 0 }, { 4.8, 0.55 }, { 2, 0 }, at = { 0, 0.6, 0 }, sides = 4, color = build.GLASS },
    extrude(with(wings, { from = 0, to = 0.18 })),
    mirror {
      extrude {
        { -3.4, 0 }, { -5.8, 3 }, { -6.8, 3 }, { -6.6, 0 },
        axis = "x", from = 0, to = 0.15, at = { 0.8, 0, 0 }, rotate = { 0, 0, -16 }, color = "#3E6FB5",
      },
      strut { { 1, 0, -2 }, { 1.4, -1.8, -2 }, radius = 0.22, sides = 3, color = build.DARK },
    },
    strut { { 0, 0, 5 }, { 0, -1.8, 5 }, radius = 0.18, sides = 3, color = build.DARK },
  }
end

return carrier
