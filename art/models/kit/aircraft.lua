-- What the aircraft that the player never flies have in common. They are described from the nose at z = 0.
require "models/kit/shapes"
local decals = require "models/kit/decals"
local liveries = require "models/kit/liveries"

local aircraft = { GLASS = "#101E2B" }

--- A pair of wings or tailplanes with coloured tips; `badge` is { x, z, size }.
function aircraft.wings(tag, stations)
  local badge, tip = take(stations, "badge"), stations[#stations][1]
  local marks = decals.pair {
    { tip * 0.86, 0 }, { tip + 1, 0 }, { tip + 1, -99 }, { tip * 0.86, -99 },
    color = "accent", on = tag, wraps = true,
  }
  for _, side in ipairs(badge and { -1, 1 } or {}) do
    for _, view in ipairs { "top", "bottom" } do
      marks[#marks + 1] = decals.insignia(view, { side * badge[1], badge[2] }, badge[3], tag)
    end
  end
  return { mirror { wing(with(stations, { tag = tag, last_level = 1 })) }, decals = marks }
end

--- A fin with a coloured band and a `badge` at { z, y, size }.
function aircraft.fin(stations)
  local badge, root, tip = take(stations, "badge"), stations[1][2], stations[#stations][2]
  local y, width = mix(root, tip, 0.8), (tip - root) * 0.2
  return {
    wing(with(stations, { tag = "fin", last_level = 1 })),
    decals = {
      { { 0, y }, { -99, y }, width = width, view = "left", wraps = true, on = "fin", color = "accent" },
      decals.insignia("left", badge, badge[3], "fin"),
      decals.insignia("right", badge, badge[3], "fin"),
    },
  }
end

--- An engine pod whose intake is at `at`.
function aircraft.engine(at, radius, length)
  local r = radius
  return lathe {
    { -0.05 * length, 0, "#9AA0A6" }, { -0.14 * length, r * 0.25, "#17191C" }, { -0.14 * length, r * 0.8 },
    { 0, r * 0.86, "#C9CED3" }, { -0.07 * length, r * 0.97, "#7E868F" }, { -0.4 * length, r },
    { -0.78 * length, r * 0.8, "#3B3A3A" }, { -length, r * 0.45 },
    at = at, sides = 10, material = "Trim", crease = 50, last_level = 1,
  }
end

--- A pod under a wing, on a pylon that reaches `rise` above its middle.
function aircraft.slung_engine(at, radius, length, rise)
  local x, y, z = table.unpack(at)
  return {
    aircraft.engine(at, radius, length),
    wing {
      { x, y, z - length * 0.15, z - length, radius * 0.35 },
      { x, y + rise, z - length * 0.55, z - length * 1.35, radius * 0.35 },
      last_level = 0,
    },
  }
end

--- Glass on both sides of the body; the points are (z, y).
function aircraft.glazing(decal)
  return with(decal, { view = "left", wraps = true, on = "body", color = aircraft.GLASS, seamless = true })
end

--- The whole aircraft. `centre` is the z of its balance point; it wears the first of its `liveries`.
function aircraft.model(fields)
  local worn, scale = liveries(take(fields, "liveries")), take(fields, "camouflage_scale", 2)
  for _, livery in ipairs(worn) do livery.scale = scale end
  fields.origin = { 0, 0, take(fields, "centre") }
  fields.paint = { size = 512, seams = 0.2, liveries = worn }
  return model(with(fields, { material = "Skin", distant_versions = 1 }))
end

return aircraft
