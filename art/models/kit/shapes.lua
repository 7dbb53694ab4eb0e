-- The words of a model description; docs/art.md explains them. Requiring this file defines them as globals.

-- Quarters of a loft's section, from the centre line out to the side.
ROUND = { 0.552, 1, 1, 0.552 }
BOXY = { 0.82, 1, 1, 0.82 }
SQUARE = { 1, 1, 1, 1 }
CORNER = { 4 / 3, 1, 1, 4 / 3 } -- a true right angle, with `segments = 2`
FACET = { 0.8, 1, 0.72, 1 } -- a flat top and a straight, sloping side
CHINE = { 0.5, 1, 0.62, 0.8 } -- a round top that runs out to a sharp edge
LENS = { 0.4, 1, 0.72, 0.5 }
BLEND = { 0.55, 1, 0.38, 0.15 } -- a hump that fairs into a wing
KEEL = { 0.3, 0.85, 0.9, 0.6 } -- comes to a ridge on the centre line

local MATERIALS = {
  Skin = { painted = true, metallic = 0.15, roughness = 0.45 },
  Canopy = { color = "#14222EC4", metallic = 0.9, roughness = 0.08 },
  Trim = { metallic = 0.3, roughness = 0.5 },
}

-- Turn a shape made along z so that it runs along another axis.
local AXES = {
  x = { rotate = { 0, -90, 0 }, scale = { 1, 1, -1 } },
  y = { rotate = { 90, 0, 0 }, scale = { 1, 1, -1 } },
  z = {},
}

--- A copy of `base` with the fields of `changes`.
function with(base, changes)
  local copy = {}
  for key, value in pairs(base) do copy[key] = value end
  for key, value in pairs(changes) do copy[key] = value end
  return copy
end

--- Removes a field from a table and gives its value.
function take(fields, key, default)
  local value = fields[key]
  fields[key] = nil
  if value == nil then return default end
  return value
end

-- Rows and the shape's own fields go to the shape; what is left places it.
local function primitive(kind, own_fields, default_axis)
  return function(fields)
    local item = with(fields, {})
    local shape = { kind = kind, rows = {} }
    for i = 1, #fields do shape.rows[i] = take(item, i) end
    for _, key in ipairs(own_fields) do shape[key] = take(item, key) end
    item[1] = with(assert(AXES[take(item, "axis", default_axis)], "axis is x, y or z"), { shape = shape })
    return item
  end
end

loft = primitive("loft", { "segments", "slice", "inflate", "intake", "exhaust", "open" }, "z")
wing = primitive("wing", { "surfaces" }, "z")
lathe = primitive("lathe", { "sides", "ribs", "banded" }, "z")
extrude = primitive("extrusion", { "from", "to", "bevel", "taper", "shift" }, "y")

function group(items) return items end
function mirror(items) return with(items, { mirror = true }) end
function marker(name, at, twin) return { name = name, at = at, twin = twin } end

--- The right half of an outline, from one end of the centre line to the other, made whole.
function symmetric(half)
  local whole = with(half, {})
  for i = #half, 1, -1 do
    if half[i][1] ~= 0 then whole[#whole + 1] = { -half[i][1], half[i][2] } end
  end
  return whole
end

function box(fields)
  local item = with(fields, {})
  local size = take(item, "size")
  local x, y, z = size[1] / 2, size[2] / 2, size[3] / 2
  return extrude(with(item, { { -x, -z }, { x, -z }, { x, z }, { -x, z }, from = -y, to = y }))
end

function cylinder(fields)
  local item = with(fields, {})
  local radius, length = take(item, "radius"), take(item, "length")
  return lathe(with(item, { { -length / 2, radius }, { length / 2, take(item, "end_radius", radius) } }))
end

function sphere(fields)
  local item = with(fields, {})
  local radius, bands = take(item, "radius"), (item.sides or 12) // 2
  for i = 0, bands do
    item[i + 1] = { radius * math.cos(math.pi * i / bands), radius * math.sin(math.pi * i / bands) }
  end
  return lathe(item)
end

--- A rod through two or more points.
function strut(fields)
  local item = with(fields, {})
  local radius, sides = take(item, "radius"), take(item, "sides", 5)
  item[#fields] = nil
  for i = 1, #fields - 1 do
    local a, b = fields[i], fields[i + 1]
    local run = { b[1] - a[1], b[2] - a[2], b[3] - a[3] }
    local length = math.sqrt(run[1] ^ 2 + run[2] ^ 2 + run[3] ^ 2)
    item[i] = lathe { { 0, radius }, { length, radius }, sides = sides, at = a, aim = run, crease = 80 }
  end
  return item
end

--- `count` copies, each `step` further on. `item` may be a function of the copy's number.
function row(count, step, item)
  local copies = {}
  for i = 1, count do
    local at = { step[1] * (i - 1), step[2] * (i - 1), step[3] * (i - 1) }
    copies[i] = { at = at, type(item) == "function" and item(i) or item }
  end
  return copies
end

--- `count` copies spread evenly around the axis "x", "y" or "z".
function around(count, axis, item)
  local copies = {}
  for i = 1, count do
    local turn = { [axis] = 360 * (i - 1) / count }
    copies[i] = { rotate = { turn.x or 0, turn.y or 0, turn.z or 0 }, item }
  end
  return copies
end

local function gather_decals(item, decals)
  decals[#decals + 1] = take(item, "decals")
  for _, child in ipairs(item) do gather_decals(child, decals) end
  return decals
end

--- What a description returns. Any item in it may bring `decals` of its own.
function model(fields)
  local description = with({ material = "Trim" }, fields)
  description.materials = with(MATERIALS, fields.materials or {})
  local on_top = take(description, "decals")
  description.paint = with(fields.paint or {}, { decals = { gather_decals(description, {}), on_top } })
  return description
end
