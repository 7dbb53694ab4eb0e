-- What the jets have in common. A jet is described with the tip of its nose at z = 0 and its right half only.
require "models/kit/shapes"
local decals = require "models/kit/decals"
local liveries = require "models/kit/liveries"

local jet = {}

local DARK, STEEL, WHITE, RUBBER = "#24272B", "#8B9096", "#DADDE0", "#1B1C1E"

-- A wing's station where one of its coordinates (1 for x, 2 for y) has a value.
local function station_at(stations, coordinate, value)
  local i = 1
  while i + 1 < #stations and stations[i + 1][coordinate] < value do i = i + 1 end
  local a, b = stations[i], stations[i + 1]
  local t, station = (value - a[coordinate]) / (b[coordinate] - a[coordinate]), {}
  for k = 1, 5 do station[k] = a[k] + (b[k] - a[k]) * t end
  return station
end

local function along_chord(station, share) return station[3] + (station[4] - station[3]) * share end

-- Right through the shapes with a tag, on both sides of the jet.
local function through(tag, decal) return decals.pair(with(decal, { on = tag, wraps = true })) end

local function edge_lines(stations, tag, width)
  local lead, trail = { width = width, color = "edge" }, { width = width * 0.7, color = "edge" }
  for i, station in ipairs(stations) do
    lead[i], trail[i] = { station[1], station[3] }, { station[1], station[4] }
  end
  return { through(tag, lead), through(tag, trail) }
end

local function tip_band(tag, from, to, color)
  return through(tag, { { from, 0 }, { to, 0 }, { to, -30 }, { from, -30 }, color = color })
end

-- A rim keeps the number readable on any camouflage.
local function serial(text, view, at, height, on)
  return {
    decals.text(text, view, at, height, { color = "marking_rim", width = height * 0.34, on = on }),
    decals.text(text, view, at, height, { color = "marking", on = on }),
  }
end

-- The small print that any service aircraft carries below its canopy: a warning triangle, a formation light,
-- stencils.
local function stencils(z, y)
  local function mark(decal)
    for i, point in ipairs(decal) do decal[i] = { z + point[1], y + point[2] } end
    return decals.sides(with(decal, { on = "body" }))
  end
  return {
    mark { { 0.11, 0.09 }, { -0.11, 0.09 }, { 0, -0.1 }, color = "#C8322A" },
    mark { { 0.04, 0.05 }, { -0.04, 0.05 }, { 0, -0.02 }, color = "#F2F2EE" },
    mark { { -0.25, 0.06 }, { -0.6, 0.06 }, width = 0.03, color = "marking", opacity = 0.6 },
    mark { { -0.25, -0.02 }, { -0.5, -0.02 }, width = 0.03, color = "marking", opacity = 0.6 },
    mark { { 0.1, -0.22 }, { -0.65, -0.22 }, width = 0.06, color = "#DDE6A8" },
  }
end

local function light(at, color)
  return sphere { at = at, radius = 0.05, sides = 4, scale = { 1, 1, 2.5 }, material = "Trim", color = color }
end

--- The main wings, with their markings and tip markers. `rail` adds launch rails of that length to the tips;
--- `pylons` gives the x of the mounts "General", "Multi" and "Super".
function jet.wings(fields)
  local rail, pylons = take(fields, "rail"), take(fields, "pylons", {})
  local root, tip = fields[1], fields[#fields]
  local badge = station_at(fields, 1, root[1] + (tip[1] - root[1]) * 0.58)
  local badge_size, badge_z = math.min((badge[3] - badge[4]) * 0.42, 1.25), along_chord(badge, 0.48)
  local flash = { color = "flash", width = 0.4 }
  for i, station in ipairs(fields) do flash[i] = { station[1], station[3] - 0.1 } end

  local right = {
    wing(with(fields, { tag = "wing" })),
    -- The root carries on into the body, which may be thinner than the wing where they meet.
    wing { with(root, { root[1] - 0.55 }), root, last_level = 0 },
    marker("WingTip", { tip[1], tip[2], tip[4] }),
  }
  if rail then
    local z = along_chord(tip, 0.3)
    right[#right + 1] = jet.rail({ tip[1] + 0.03, tip[2], z }, rail)
    right[#right + 1] = marker("General2", { tip[1] + 0.17, tip[2], z + 0.1 }, "General1")
  end
  for _, mount in ipairs { "General", "Multi", "Super" } do
    if pylons[mount] then
      local under = station_at(fields, 1, pylons[mount])
      right[#right + 1] = jet.pylon(mount, { under[1], under[2], along_chord(under, 0.36) })
    end
  end
  return {
    mirror(right),
    light({ tip[1] - 0.04, tip[2] + 0.02, tip[3] - 0.2 }, "#2BE06A"),
    light({ 0.04 - tip[1], tip[2] + 0.02, tip[3] - 0.2 }, "#FF3226"),
    decals = {
      edge_lines(fields, "wing", 0.36),
      through("wing", flash),
      tip_band("wing", tip[1] - 0.32, tip[1] + 1, "accent"),
      decals.insignia("top", { -badge[1], badge_z }, badge_size, "wing"),
      decals.insignia("top", { badge[1], badge_z }, badge_size, "wing"),
      decals.insignia("bottom", { -badge[1], badge_z }, badge_size, "wing"),
      decals.insignia("bottom", { badge[1], badge_z }, badge_size, "wing"),
    },
  }
end

--- A pair of all-moving tailplanes ("Elevator") or foreplanes ("Canard").
function jet.slabs(name, stations)
  local root, tip = stations[1], stations[#stations]
  local x, y, z = root[1], root[2], along_chord(root, 0.55)
  return {
    mirror {
      name = name, at = { x, y, z },
      wing(with(stations, { tag = name, last_level = 2, at = { -x, -y, -z } })),
    },
    decals = { edge_lines(stations, name, 0.28), tip_band(name, tip[1] - 0.45, tip[1] + 1, "flash") },
  }
end

--- One fin on the centre line, or a pair. `rudder` is { from, to, share of the chord }.
function jet.fins(fields)
  local rudder, number = take(fields, "rudder"), take(fields, "number")
  local root, tip = fields[1], fields[#fields]
  local height = tip[2] - root[2]
  local function band(from, to, color)
    local low, high = root[2] + height * from, root[2] + height * to
    return {
      { 0, low }, { 0, high }, { -30, high }, { -30, low },
      view = "left", wraps = true, on = "fin", color = color,
    }
  end
  local function spot(share)
    local station = station_at(fields, 2, root[2] + height * share)
    return { along_chord(station, 0.45), station[2] }
  end
  local edge = { view = "left", wraps = true, on = "fin", color = "edge", width = 0.3 }
  for i, station in ipairs(fields) do edge[i] = { station[3], station[2] } end

  local marks = { edge, band(0.84, 1.1, "accent"), band(0.78, 0.81, "accent"), band(0.72, 0.78, "flash") }
  for _, view in ipairs { "left", "right" } do
    marks[#marks + 1] = decals.insignia(view, spot(0.56), 0.68, "fin")
    marks[#marks + 1] = serial(number, view, spot(0.29), 0.36, "fin")
  end
  local fin = wing(with(fields, { tag = "fin", surfaces = { { "Rudder", table.unpack(rudder) } } }))
  return { fin, mirror = root[1] ~= 0, decals = marks }
end

--- A small fixed surface on both sides: a strake, a ventral fin, a fence.
function jet.strakes(stations) return mirror { wing(stations) } end

function jet.rail(at, length)
  return lathe {
    { length / 2, 0 }, { length / 2 - 0.25, 0.07 }, { -length / 2, 0.07 },
    at = at, sides = 4, material = "Trim", color = "#A4AAB0", last_level = 0,
  }
end

--- A pylon hanging from a point, with the mount `<name>2` here and `<name>1` on the left.
function jet.pylon(name, at)
  local drop = name == "Super" and 0.55 or 0.47
  return {
    at = at,
    wing { { 0, 0, 0.75, -0.95, 0.12 }, { 0, -0.3, 0.95, -0.7, 0.09 }, last_level = 0 },
    jet.rail({ 0, -0.32, 0.2 }, 2.1),
    marker(name .. 2, { 0, -drop, 0.25 }, name .. 1),
  }
end

--- The second pair of long-range mounts, half sunk into the belly.
function jet.belly_mounts(at) return mirror { marker("Multi4", at, "Multi3") } end

--- A weapon bay with four mounts and two doors, which open with a positive turn about x.
function jet.bay(fields)
  local half, y, front, back = fields.half_width, fields.y, fields.front, fields.back
  local z, reach = (front + back) / 2, (front - back) / 2
  local door = extrude {
    { reach, 0 }, { reach + 0.25, half / 2 }, { reach, half }, { -reach, half }, { -reach - 0.25, half / 2 },
    { -reach, 0 },
    from = -0.02, to = 0.02, last_level = 0,
  }
  return {
    mirror {
      {
        name = "BayDoorRHinge", twin = "BayDoorLHinge", at = { half, y, z }, rotate = { 0, -90, 0 },
        { name = "BayDoor", door },
      },
      marker("Multi2", { half * 0.28, y + 0.3, z }, "Multi1"),
      marker("Multi4", { half * 0.72, y + 0.3, z }, "Multi3"),
    },
    decals = {
      { half, front }, { half, back }, { -half, back }, { -half, front },
      view = "bottom", color = DARK, on = "body",
    },
  }
end

local function pilot(z, y)
  return {
    at = { 0, y, z }, material = "Trim", last_level = 0,
    sphere { radius = 0.135, sides = 8, color = WHITE, crease = 60 },
    box { size = { 0.2, 0.09, 0.1 }, at = { 0, 0, 0.09 }, color = RUBBER },
    box { size = { 0.46, 0.4, 0.28 }, at = { 0, -0.33, -0.02 }, taper = { 0.8, 0.7 }, color = "#66704C" },
    box {
      size = { 0.36, 0.7, 0.16 }, at = { 0, -0.24, -0.27 }, rotate = { -14, 0, 0 }, taper = { 0.65, 1 },
      color = DARK,
    },
  }
end

--- Rows are { z, half width, sill, top }; `frames` are the z of the hoops and `seats` the (z, y) of the
--- crew's eyes.
function jet.canopy(fields)
  local glass, floor = { segments = 5 }, { view = "top", color = "#1A1C20", on = "body" }
  for i, section in ipairs(fields) do
    local z, half, sill, top = table.unpack(section)
    glass[i] = { z, half, sill - 0.2, sill, top }
    floor[i], floor[2 * #fields + 1 - i] = { half + 0.02, z }, { -half - 0.02, z }
  end
  local eye = fields.seats[1]
  local items = {
    loft(with(glass, { name = "Canopy", material = "Canopy", open = true, last_level = 2 })),
    -- A little above the pilot's own eyes, so that the nose does not fill the view.
    marker("Cockpit", { 0, eye[2] + 0.14, eye[1] }),
    decals = { floor, stencils(eye[1] - 0.15, eye[2] - 0.66) },
  }
  for _, z in ipairs(fields.frames) do
    local hoop = { slice = { z + 0.045, z - 0.045 }, inflate = 0.015, open = true, last_level = 0 }
    items[#items + 1] = loft(with(glass, hoop))
  end
  for _, seat in ipairs(fields.seats) do items[#items + 1] = pilot(seat[1], seat[2]) end
  return items
end

--- Round nozzles that start at `at`: one on the centre line, or a pair.
function jet.nozzles(fields)
  local at, r, length = fields.at, fields.radius, fields.length
  local exit = r * (fields.exit or 0.8)
  local twin = at[1] ~= 0
  local nozzle = {
    at = at, material = "Trim",
    lathe {
      { 0.1, r, "#84858A" }, { -length * 0.25, r * 1.01, "#3E4558" }, { -length * 0.36, r, "#7A7570" },
      { -length * 0.75, (r + exit * 1.1) / 2.1, "#55524F" }, { -length, exit, "#2A2826" },
      { -length, exit * 0.92, "#6A625A" },
      { -length * 0.45, exit * 0.82, "#3A2014" },
      { -length * 0.44, exit * 0.6, "#FF8A38" }, { -length * 0.44, exit * 0.42, "#5A2C16" },
      { -length * 0.6, 0 },
      sides = twin and 16 or 24, ribs = 0.8, last_level = 2,
    },
    marker(twin and "Nozzle2" or "Nozzle1", { 0, 0, -length }, twin and "Nozzle1" or nil),
  }
  local soot = decals.band(at[3] + 0.45, at[3] - 3, {
    color = "#35322F", opacity = 0.4, blur = 0.5, on = "body",
  })
  return { nozzle, mirror = twin, decals = soot }
end

local function wheel(at, radius, width)
  local w = width / 2
  return lathe {
    { -w * 0.6, 0, STEEL }, { -w * 0.9, radius * 0.55, RUBBER }, { -w * 0.8, radius }, { w * 0.8, radius },
    { w * 0.9, radius * 0.55, WHITE }, { w * 0.5, radius * 0.3, DARK }, { w * 0.9, 0 },
    at = at, axis = "x", sides = 14, crease = 55,
  }
end

local function leg(top, axle, radius)
  local knee = { (top[1] + axle[1]) / 2, (top[2] + axle[2]) / 2 - 0.1, axle[3] }
  return {
    strut { top, knee, radius = radius, color = WHITE },
    strut { knee, axle, radius = radius * 0.65, color = STEEL },
    strut { knee, { top[1], top[2], top[3] + 0.8 }, radius = radius * 0.5, sides = 4, color = WHITE },
    box {
      size = { 0.025, 0.3, 0.8 }, at = { top[1] + 0.2, top[2] - 0.18, top[3] + 0.45 }, taper = { 1, 1.2 },
      color = "#9AA1A9",
    },
    strut {
      knee,
      { knee[1], knee[2] - 0.16, knee[3] - 0.2 },
      axle, radius = radius * 0.3, sides = 3, color = WHITE,
    },
  }
end

--- The legs hang from `nose` and `main`; the main wheels stand `track` from the centre line, on the `ground`.
function jet.gear(fields)
  local nose, main, ground = fields.nose, fields.main, fields.ground
  return {
    {
      name = "Gear", stowed = true, material = "Trim",
      leg(nose, { 0, ground + 0.27, nose[3] }, 0.07),
      wheel({ 0, ground + 0.27, nose[3] }, 0.27, 0.2),
      mirror {
        leg(main, { fields.track - 0.1, ground + 0.37, main[3] }, 0.09),
        wheel({ fields.track, ground + 0.37, main[3] }, 0.37, 0.26),
      },
    },
    marker("Ground", { 0, ground, (nose[3] + main[3]) / 2 }),
  }
end

function jet.probe(fields)
  return strut(with({ radius = 0.022, material = "Trim", color = STEEL, last_level = 0 }, fields))
end

--- A blade aerial on the centre line; a negative height hangs it below.
function jet.aerial(y, z, height)
  return wing { { 0, y, z, z - 0.35, 0.04 }, { 0, y + height, z - 0.22, z - 0.38, 0.02 } }
end

--- A hatch, grille or walkway outlined on the top of both halves.
function jet.hatch(outline)
  local line = with(outline, { [#outline + 1] = outline[1], width = 0.03, color = "#14171A", opacity = 0.5 })
  local fill = with(outline, { color = "#14171A", opacity = outline.opacity or 0.12 })
  return { decals.pair(fill), decals.pair(line) }
end

--- The whole jet. `centre` is the z of its balance point, `radome` where the nose cone ends,
--- `number` is { text, z, y } on the nose, and `liveries` are the player's, the usual one first.
function jet.model(fields)
  local number, names = take(fields, "number"), take(fields, "liveries")
  table.move({ "Enemy", "Ally" }, 1, 2, #names + 1, names)
  local radome = take(fields, "radome")
  fields[#fields + 1] = marker("Muzzle", take(fields, "muzzle"))
  fields.decals = {
    decals.band(2, radome, { color = "radome", on = "body", seamless = true }),
    decals.band(radome + 0.012, radome - 0.012, { color = "#14171A", opacity = 0.5, on = "body" }),
    serial(number[1], "left", { number[2], number[3] }, 0.27, "body"),
    serial(number[1], "right", { number[2], number[3] }, 0.27, "body"),
    fields.decals,
  }
  fields.origin = { 0, 0, take(fields, "centre") }
  fields.paint = { liveries = liveries(names) }
  return model(with(fields, { material = "Skin", fineness = 1.6, thumbnail = true }))
end

return jet
