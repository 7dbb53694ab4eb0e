-- A missile, with its middle at the origin and a marker "Nozzle" at its tail.
require "models/kit/shapes"

local BAND = 0.07

-- Four fins in an X. Distances run back from the nose.
local function fin_set(set, tip, radius)
  local front, back, reach = tip - set.from, tip - set.to, radius + set.span
  local blade = extrude {
    { front, 0 }, { front - set.sweep, reach }, { back + (set.rake or 0), reach }, { back, 0 },
    axis = "x", from = -radius * 0.09, to = radius * 0.09,
  }
  return { rotate = { 0, 0, 45 }, color = set.color or "#5A6068", around(4, "z", blade) }
end

--- `nose` is the length of the cone and `blunt` rounds it to a seeker's dome; `bands` are { distance, colour
--- }.
--- Any items in the list are added as they are.
return function(fields)
  local length, r, nose, paint = fields.length, fields.radius, fields.nose, fields.color
  local tip = length / 2
  local body = {
    { tip, 0, fields.nose_color },
    { tip - nose * (fields.blunt and 0.12 or 0.25), r * (fields.blunt and 0.55 or 0.42) },
    { tip - nose * 0.6, r * 0.82 },
    { tip - nose, r, paint },
    sides = 8, crease = 50, last_level = 1,
  }
  for _, band in ipairs(fields.bands) do
    table.insert(body, { tip - band[1], r, band[2] })
    table.insert(body, { tip - band[1] - (band.width or BAND), r, paint })
  end
  table.insert(body, { -tip + r, r, "#4A4642" })
  table.insert(body, { -tip, r * 0.8, "#17140F" })

  local items = { lathe(body), marker("Nozzle", { 0, 0, -tip }), table.unpack(fields) }
  for _, set in ipairs(fields.fins) do table.insert(items, fin_set(set, tip, r)) end
  return model(with(items, { distant_versions = 1, occlusion = 0.25, thumbnail = true }))
end
