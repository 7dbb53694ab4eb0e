-- The carrier as the hangar shows it, from its own deck. The chosen jet stands on `JetSpot`, facing the bow.
local build = require "models/kit/structures"
local carrier = require "models/kit/carrier"
local decals = require "models/kit/decals"
local gear = require "models/kit/deck_gear"

local DECK, SPOT_X, SPOT_Z = carrier.DECK, 8, 62
local WHITE, YELLOW, DARK, RED = build.WHITE, build.YELLOW, build.DARK, build.RED
local block, mark = build.block, build.mark

-- The deck is in three lengths, so that most of the paint goes to the one around the jet.
local function deck_between(back, front, sharpness)
  local outline = { from = DECK - 1.5, to = DECK, material = "Skin", tag = "apron", sharpness = sharpness }
  for i, a in ipairs(carrier.OUTLINE) do
    local b = carrier.OUTLINE[i % #carrier.OUTLINE + 1]
    if a[2] >= back and a[2] <= front then outline[#outline + 1] = a end
    for _, z in ipairs(a[2] < b[2] and { back, front } or { front, back }) do
      if (a[2] - z) * (b[2] - z) < 0 then
        outline[#outline + 1] = { mix(a[1], b[1], (z - a[2]) / (b[2] - a[2])), z }
      end
    end
  end
  return extrude(outline)
end

local marks = { carrier.wear() }
local function paint(...) marks[#marks + 1] = { ... } end

-- Something `x` to the right of the jet and `z` ahead of it, with a smudge of shade `size` across below it.
local function near_jet(x, z, heading, size, item)
  paint(mark("#101113", size, { { SPOT_X + x, SPOT_Z + z }, blur = size * 0.45, opacity = 0.5 }))
  return { at = { SPOT_X + x, DECK, SPOT_Z + z }, rotate = { 0, heading, 0 }, item }
end

local function paint_catapult(x)
  local function along(color, width, back, front, fields)
    return mark(color, width, with({ { x, back }, { x, front } }, fields))
  end
  paint(
    along("#17181A", 4, 50, 100, { blur = 2.5, opacity = 0.45 }),
    along("#9AA0A6", 0.7, 58, 157, {}),
    along("#0E0F10", 0.18, 58, 157, {}),
    mark("#2A2D31", nil, build.rectangle(x, 46, 11.4, 4.2)),
    mark(YELLOW, 0.3, build.rectangle(x, 46, 12, 4.8))
  )
  for i = 1, 7 do
    local across, z = x + hash(i, x) * 7 - 3.5, 52 + hash(i, x, 1) * 22
    local skid = { { across, z }, { mix(across, x, 0.2), z + 14 }, blur = 0.15, opacity = 0.25 }
    paint(mark("#121315", 0.26, skid))
  end
end

local function paint_surroundings()
  for x = -28, 32, 4 do
    for z = 40, 84, 4 do
      if math.abs(x) ~= SPOT_X and x ~= 0 and x ~= 16 then
        paint(mark("#A9AEB2", 0.34, { { x, z }, opacity = 0.7 }), mark("#17181A", 0.17, { { x, z } }))
      end
    end
  end
  for i = 1, 26 do
    local at = { hash(i, 7) * 52 - 20, 38 + hash(i, 8) * 50 }
    paint(mark(i % 4 == 0 and "#6B4F35" or "#16171A", 0.4 + hash(i, 9) * 1.6, {
      at, blur = 0.5, opacity = 0.25,
    }))
  end
  for z = 50, 84, 2 do
    for _, x in ipairs { 0, 16 } do
      paint(mark(z % 4 == 0 and RED or WHITE, nil, with(build.rectangle(x, z, 0.35, 2), { opacity = 0.8 })))
    end
  end
  for _, number in ipairs { { "1", 12.5 }, { "2", -12.5 } } do
    paint(decals.text(number[1], "top", { number[2], 74 }, 3.4, {
      color = WHITE, opacity = 0.85, on = "apron",
    }))
  end
end

for _, line in ipairs(carrier.lines(0.4)) do
  paint(mark(line.color, line.width, with(line, { opacity = 0.85 })))
end
paint_catapult(SPOT_X)
paint_catapult(-SPOT_X)
paint_surroundings()

-- A kerb along the deck's edge, with a railing and lights where the camera comes near.
local function edge()
  local items = {}
  for i, a in ipairs(carrier.OUTLINE) do
    local b = carrier.OUTLINE[i % #carrier.OUTLINE + 1]
    local from, to = { a[1], DECK, a[2] }, { b[1], DECK, b[2] }
    items[#items + 1] = build.beam(0.22, { from, to, color = WHITE })
    if math.max(a[2], b[2]) > 30 and math.min(a[2], b[2]) < 150 then
      if from[3] < 0 then from[3] = 20 elseif to[3] < 0 then to[3] = 20 end
      items[#items + 1] = gear.railing(from, to, 4)
      items[#items + 1] = block { 0.3, 0.25, 0.3, at = { from[1], DECK + 1.1, from[3] }, material = "Lamp" }
    end
  end
  return items
end

-- The frames between the windows of one of the island's tiers, on its port side and its front.
local function window_frames(tier)
  local width, length, y, z = tier[1], tier[3], tier[4] + 1.45, tier[5]
  local function frames(span, place)
    local count = math.floor((span - 3) / 1.5)
    return row(count + 1, { 0, 0, 0 }, function(i)
      return block { 0.24, 1.1, 0.24, at = place(((i - 1) / count - 0.5) * (span - 3)) }
    end)
  end
  return {
    color = "#B4BBC1",
    frames(length, function(along) return { -width / 2 - 0.08, y, z + along } end),
    frames(width, function(along) return { along, y, z + length / 2 + 0.08 } end),
  }
end

local function balcony(y, half_width, back, front)
  return {
    block { half_width * 2, 0.25, front - back, at = { 0, y - 0.25, (front + back) / 2 }, color = "#5A6169" },
    gear.railing({ -half_width, y, back }, { -half_width, y, front }, 3),
    gear.railing({ -half_width, y, front }, { half_width, y, front }, 3),
  }
end

local function signal_flags()
  local colors = { RED, YELLOW, "#2C62A5", WHITE }
  return {
    build.beam(0.03, { { -6.4, 33.2, 1 }, { -6.4, 17, 12.6 }, color = DARK }),
    row(6, { 0, -2.1, 1.5 }, function(i)
      return block {
        0.04, 1, 1.4, at = { -6.4, 30.5, 1.6 }, rotate = { 0, i * 37 % 50, 0 }, color = colors[i % 4 + 1],
      }
    end),
  }
end

local door = {
  block { 1.3, 2.3, 0.2, color = "#B4BBC1" },
  block { 0.95, 1.9, 0.3, at = { 0, 0.2, 0 }, color = "#3A4047" },
  block { 0.4, 0.16, 0.4, at = { 0, 2.5, 0 }, material = "Lamp" },
}

local island = {
  at = carrier.ISLAND,
  carrier.island(12),
  window_frames(carrier.TIERS[2]), window_frames(carrier.TIERS[3]), window_frames(carrier.TIERS[4]),
  balcony(10.3, 7.2, -11, 17),
  balcony(16.9, 7, -5, 13.8),
  block { 10.15, 0.7, 32.15, cut = 1.5, color = DARK },
  block { 10.1, 0.3, 32.1, at = { 0, 0.7, 0 }, cut = 1.5, color = YELLOW },
  { at = { -1.6, 0, 16 }, door },
  row(3, { 0, 0, -11 }, { at = { -5, 0, 11 }, rotate = { 0, 90, 0 }, door }),
  row(3, { 0, 0, -3.4 }, block { 0.7, 1.5, 2.2, at = { -5.1, 5.5, -4 }, color = "#5A6169" }),
  row(2, { 0.6, 0, 0 }, build.beam(0.13, { { 2, 0, 16.15 }, { 2, 10, 16.15 }, color = "#6F7780" })),
  block { 1, 1.2, 0.4, at = { 0.4, 1.1, 16.1 }, color = RED },
  lathe { { 0, 1.7 }, { 0.35, 1.6 }, at = { -1, 6.6, 16 }, sides = 8, color = "#D3D6D4" },
  row(5, { 0, 0, -5 }, block { 0.5, 0.35, 0.8, at = { -6.6, 9.6, 13 }, material = "Lamp" }),
  build.dish { at = { -4.5, 18.6, 11.6 }, rotate = { -35, -40, 0 }, radius = 1.2 },
  mirror { row(3, { 0, 0, -4.5 }, build.beam(0.05, { { 4.2, 20, 9 }, { 4.6, 27, 9 }, color = WHITE })) },
  signal_flags(),
}

local function parked_jet(x, z, heading)
  paint(mark("#101113", 7, { { x, z }, blur = 3, opacity = 0.4 }))
  return carrier.parked_jet(x, z, heading)
end

local set = {
  deck_between(-170, 36, 0.25), deck_between(36, 88, 1), deck_between(88, 170, 0.3),
  carrier.hull { material = "Trim", color = "#8C959E" },
  edge(),
  island,
  { at = { SPOT_X, DECK, 48 }, gear.deflector() },
  parked_jet(26, -28, -70), parked_jet(26, -44, -70), parked_jet(-26, -90, 60), parked_jet(-29, -106, 60),
  near_jet(15, -6, -35, 3, gear.tractor()),
  near_jet(11.5, 4, 20, 1.8, gear.trolley()),
  near_jet(-11.5, -8, -25, 1.8, gear.trolley()),
  near_jet(20, 3, 15, 3, gear.crates()),
  near_jet(13, -24, 70, 3, gear.crates()),
  near_jet(-10, 1, 80, 0.6, gear.crewman(YELLOW, "pointing")),
  near_jet(10, 9, -125, 0.6, gear.crewman(YELLOW, "signalling")),
  near_jet(10, 2.4, 50, 0.6, gear.crewman(RED, "standing")),
  near_jet(-9.8, -9, -60, 0.6, gear.crewman(RED, "standing")),
  near_jet(12, -8.5, -50, 0.6, gear.crewman("#2F9E55", "pointing")),
  near_jet(8.6, -11.5, -20, 0.6, gear.crewman("#7A46B0", "standing")),
  near_jet(27, -22, -70, 0.6, gear.floodlight()),
  near_jet(27, 16, -110, 0.6, gear.floodlight()),
  marker("JetSpot", { SPOT_X, DECK, SPOT_Z }),
}

return build.model(with(set, {
  distant_versions = 0, occlusion = 0.6,
  livery = { base = "#555A61", camouflage = { "#50555C", "#595E64" }, scale = 0.5, softness = 0.2, wear = 2 },
  paint = { size = 2048, seams = 0.3, plate_size = 4 },
  materials = { Lamp = { color = "#FFE9B8", emissive = "#FFD890" } },
  decals = marks,
}))
