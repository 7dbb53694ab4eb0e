-- What ships and ground installations are built of. Things stand on their `at`; they are not centred on it.
require "models/kit/shapes"

local build = {
  RED = "#D0281E", WHITE = "#E6E7E2", YELLOW = "#E9B923", DARK = "#25282C", GLASS = "#14293A",
  STEEL = "#858D95", CONCRETE = "#B3AFA3", OLIVE = "#626C47", SAND = "#BBA678",
}
local RED, WHITE, DARK = build.RED, build.WHITE, build.DARK

--- A mission unit: it has one distant version, and its `livery`, if any, covers its `Skin` shapes.
function build.model(fields)
  local livery = take(fields, "livery")
  if livery then
    local paint = { size = 512, seams = 0.14, plate_size = 8 }
    fields.paint = with(paint, with(fields.paint or {}, { liveries = { with(livery, { name = "Plain" }) } }))
  end
  local materials = with({
    Trim = { metallic = 0.05, roughness = 0.75 },
    Skin = { painted = true, metallic = 0.05, roughness = 0.75 },
  }, fields.materials or {})
  return model(with({ distant_versions = 1, occlusion = 0.8 }, with(fields, { materials = materials })))
end

--- A box of `{ width, height, length }`. It may have a `roof` of that colour, and bands of `windows` at
--- those heights. `cut` takes off its corners.
function build.block(fields)
  local item = with(fields, {})
  local x, height, z = take(item, 1) / 2, take(item, 2), take(item, 3) / 2
  local taper, cut = take(item, "taper", { 1, 1 }), take(item, "cut")
  local function layer(from, to, grow, extra)
    local share = from / height
    local w, l = x * mix(1, taper[1], share) + grow, z * mix(1, taper[2], share) + grow
    local side = cut and { { w - cut, l }, { w, l - cut }, { w, cut - l }, { w - cut, -l } }
    return extrude(with(symmetric(side or { { w, l }, { w, -l } }), with(extra, { from = from, to = to })))
  end
  item[1] = layer(0, height, 0, { taper = taper })
  local roof = take(item, "roof")
  if roof then item[2] = layer(height - 0.15, height + 0.3, 0.3, { color = roof }) end
  for _, y in ipairs(take(item, "windows", {})) do
    item[#item + 1] = layer(y, y + 1, 0.12, { color = build.GLASS, last_level = 0 })
  end
  return item
end

--- An upright lathe.
function build.drum(fields) return lathe(with({ axis = "y", sides = 12, banded = true }, fields)) end

--- A square rod through two or more points.
function build.beam(radius, fields) return strut(with({ radius = radius, sides = 4 }, fields)) end

--- A braced tower, `foot` and `head` wide. With `colors` its storeys take turns in them.
function build.lattice(fields)
  local item = with(fields, {})
  local foot, head, height = take(item, "foot") / 2, take(item, "head") / 2, take(item, "height")
  local storeys, radius, colors = take(item, "storeys"), take(item, "radius"), take(item, "colors", {})
  for i = 1, storeys do
    local a, b = mix(foot, head, (i - 1) / storeys), mix(foot, head, i / storeys)
    local low, high, lean = height * (i - 1) / storeys, height * i / storeys, i % 2 * 2 - 1
    item[i] = {
      color = colors[2 - i % 2],
      around(4, "y", {
        strut { { a, low, a }, { b, high, b }, radius = radius, sides = 3 },
        strut {
          { a * lean, low, a }, { -b * lean, high, b }, { b * lean, high, b },
          radius = radius * 0.6, sides = 3, last_level = 0,
        },
      }),
    }
  end
  return item
end

--- A pole with yards and a search radar.
function build.mast(at, height)
  local function yard(share, reach)
    return build.beam(height * 0.012, { { -reach, height * share, 0 }, { reach, height * share, 0 } })
  end
  return {
    at = at, color = "#4A5057",
    build.drum { { 0, height * 0.05 }, { height, height * 0.008 }, sides = 4, last_level = 1 },
    yard(0.6, height * 0.3), yard(0.8, height * 0.18),
    box {
      size = { height * 0.3, height * 0.09, height * 0.03 }, at = { 0, height * 0.42, height * 0.06 },
      rotate = { -15, 25, 0 }, color = DARK,
    },
  }
end

function build.radome(at, radius, sides)
  return build.drum {
    { 0, 0.45, build.STEEL }, { 0.5, 0.6, WHITE }, { 1, 0.97 }, { 1.5, 0.97 }, { 2, 0.62 }, { 2.22, 0 },
    at = at, scale = radius, sides = sides or 8, crease = 60,
  }
end

--- A reflector that looks along z, with its feed.
function build.dish(fields)
  local item = with(fields, {})
  item.scale = take(item, "radius")
  item[1] = lathe {
    { -0.12, 0, build.STEEL }, { 0, 0.55 }, { 0.27, 1, RED }, { 0.27, 0.9, WHITE }, { 0.09, 0.5 },
    { 0.02, 0 },
    sides = 16, banded = true,
  }
  item[2] = around(3, "z", build.beam(0.02, {
    { 0, 0.85, 0.24 }, { 0, 0, 0.8 }, color = DARK, last_level = 0,
  }))
  return item
end

--- A chimney with warning bands.
function build.chimney(at, radius, height)
  local function ring(share, color) return { height * share, radius * (1 - 0.35 * share), color } end
  return build.drum {
    ring(0, build.CONCRETE), ring(0.55, RED), ring(0.7, WHITE), ring(0.85, RED), ring(1, DARK), { height, 0 },
    at = at, sides = 10, last_level = 1,
  }
end

--- A storage tank with a red band.
function build.tank(at, radius, height)
  return build.drum {
    { 0, radius, "#CFD0C8" }, { height * 0.62, radius, RED }, { height * 0.82, radius, "#CFD0C8" },
    { height, radius, WHITE }, { height + radius * 0.2, 0 },
    at = at, sides = 14, last_level = 1,
  }
end

--- A vaulted shed with its door toward z.
function build.shed(fields)
  local item = with(fields, {})
  local x, height, z = take(item, 1) / 2, take(item, 2), take(item, 3) / 2
  local function vault(scale, from, to, extra)
    local arch = with(extra, { axis = "z", from = from, to = to })
    for i = 0, 8 do
      arch[i + 1] = { x * scale * math.cos(math.pi * i / 8), height * scale * math.sin(math.pi * i / 8) }
    end
    return extrude(arch)
  end
  item[1] = vault(1, -z, z, { last_level = 1 })
  item[2] = vault(1.06, z - x * 0.15, z + 0.3, { color = RED, last_level = 0 })
  item[3] = vault(0.82, z - 1, z + 0.6, { color = DARK, last_level = 0 })
  return item
end

--- Painted ground, `{ width, length }`, on a foundation deep enough for a hillside.
function build.apron(width, length, depth)
  local cut = math.min(width, length) * 0.08
  return {
    last_level = 1,
    build.block { width, 1.5, length, cut = cut, at = { 0, -1, 0 }, material = "Skin", tag = "apron" },
    build.block {
      (width + 2) * 1.2, depth, (length + 2) * 1.2,
      cut = cut, taper = { 1 / 1.2, 1 / 1.2 }, at = { 0, -depth - 0.6, 0 }, color = "#8B8779",
    },
  }
end

--- A painted line or dot, seen from above; with no width, an area.
function build.mark(color, width, points)
  return with({ view = "top", color = color, width = width, on = "apron" }, points)
end

--- The corners of a rectangle around (x, z), closed so that it also serves as a line.
function build.rectangle(x, z, width, length)
  local left, right, back, front = x - width / 2, x + width / 2, z - length / 2, z + length / 2
  return { { left, back }, { right, back }, { right, front }, { left, front }, { left, back } }
end

--- The decals of a landing pad on the shapes tagged `on`.
function build.helipad(x, z, size, on)
  local function mark(color, width, points) return build.mark(color, width, with(points, { on = on })) end
  local w, l = size * 0.14, size * 0.2
  return {
    mark(build.YELLOW, size, { { x, z } }),
    mark("#33413C", size * 0.86, { { x, z } }),
    mark(WHITE, size * 0.08, {
      { x - w, z - l }, { x - w, z + l }, { x - w, z }, { x + w, z }, { x + w, z + l }, { x + w, z - l },
    }),
  }
end

--- A crane whose jib points along z.
function build.crane(at, heading, reach)
  local tip = { 0, reach * 0.75, reach * 0.85 }
  return {
    at = at, rotate = { 0, heading, 0 }, color = build.YELLOW,
    build.drum { { 0, reach * 0.05 }, { reach * 0.25, reach * 0.04 }, sides = 6, last_level = 1 },
    build.block { reach * 0.13, reach * 0.11, reach * 0.2, at = { 0, reach * 0.24, 0 } },
    build.beam(reach * 0.025, { { 0, reach * 0.28, 0 }, tip, last_level = 1 }),
    build.beam(reach * 0.006, {
      { 0, reach * 0.35, -reach * 0.08 }, tip, { 0, reach * 0.35, tip[3] }, color = DARK, last_level = 0,
    }),
  }
end

--- The markers `Mount1` and on, where turrets can stand.
function build.mounts(points)
  local markers = {}
  for i, at in ipairs(points) do markers[i] = marker("Mount" .. i, at) end
  return markers
end

return build
