-- The ten rank badges, "ranks/1" to "ranks/10": bronze chevrons, silver diamonds on short wings, and gold
-- stars on long ones. Each is drawn about the middle of a 256 by 256 square.
local METALS = {
  bronze = { light = "#FFD2A0", body = "#C97F42", dark = "#63320F", field = "#24456F", deep = "#0B1A33" },
  silver = { light = "#FFFFFF", body = "#B4C4D8", dark = "#4C5C74", field = "#1E6AB0", deep = "#0A2149" },
  gold = { light = "#FFF8C0", body = "#F2BC30", dark = "#845008", field = "#A82428", deep = "#3A0810" },
}

local function repeated(count, draw)
  local parts = {}
  for i = 1, count do parts[i] = draw(i) end
  return table.concat(parts)
end

local function metal(path) return ('<path class="metal" d="%s"/>'):format(path) end

local function mirrored(half) return half .. '<g transform="scale(-1 1)">' .. half .. "</g>" end

local function chevrons(count)
  return repeated(count, function(i)
    return metal(("M-38 %d l38 -22 38 22 v17 l-38 -22 -38 22z"):format(2 + 26 * i - 13 * (count + 1)))
  end)
end

-- A cut stone with so many points, lit from the left.
local function star(x, y, radius, points, waist)
  local function corner(n)
    local angle, reach = math.pi * n / points, n % 2 == 0 and radius or radius * waist
    return ("%.1f %.1f"):format(x + reach * math.sin(angle), y - reach * math.cos(angle))
  end
  local outline = "M" .. repeated(2 * points, function(n) return corner(n) .. " " end) .. "z"
  local facets = repeated(points, function(n)
    return ("M%d %d L%s %sz"):format(x, y, corner(2 * n), corner(2 * n + 1))
  end)
  return metal(outline) .. ('<path class="shade" d="%s"/>'):format(facets)
end

local PLACES = {
  { size = 42, { 0, -4 } },
  { size = 27, { 0, -28 }, { 0, 24 } },
  { size = 24, { -23, -24 }, { 23, -24 }, { 0, 20 } },
  { size = 22, { 0, -38 }, { -27, -4 }, { 27, -4 }, { 0, 32 } },
}

local function cluster(count, points, waist)
  local places = PLACES[count]
  return repeated(count, function(i) return star(places[i][1], places[i][2], places.size, points, waist) end)
end

local function wings(feathers, span)
  return mirrored(repeated(feathers, function(i)
    local n = feathers - i
    local y, tip = -50 + 21 * n, span - 9 * n
    return metal(("M30 %d L%d %d q-3 26 -28 33 L30 %dz"):format(y + 14, tip, y - 26 + 3 * n, y + 38))
  end))
end

local function laurel()
  return mirrored(repeated(5, function(i)
    local leaf = '<g transform="rotate(%d) translate(0 104) rotate(-12)">%s</g>'
    return leaf:format(13 * i - 68, metal "M0 0 q14 -15 34 -4 q-14 16 -34 4z")
  end))
end

local SHIELD = "M0 -88 L62 -64 V14 Q62 60 0 90 Q-62 60 -62 14 V-64z"

local function badge(colors, behind, device)
  local drawing = [[
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="-128 -128 256 256">
  <style>
    .metal { fill: url(#metal); stroke: $dark; stroke-width: 2; stroke-linejoin: round }
    .shade { fill: $dark; opacity: 0.38 }
  </style>
  <linearGradient id="metal" x2="0.35" y2="1">
    <stop stop-color="$light"/><stop offset="0.7" stop-color="$body"/>
  </linearGradient>
  <radialGradient id="field" cy="0.3" r="0.75">
    <stop stop-color="$field"/><stop offset="1" stop-color="$deep"/>
  </radialGradient>
  $behind
  <path class="metal" d="$shield"/>
  <path class="shade" d="M0 -88 L62 -64 V14 Q62 60 0 90z"/>
  <path transform="scale(0.86)" fill="url(#field)" stroke="$dark" stroke-width="2" d="$shield"/>
  <path transform="scale(0.86)" fill="#FFF" opacity="0.1" d="M0 -88 L62 -64 V-36 Q0 -30 -62 6 V-64z"/>
  $device
</svg>]]
  local parts = { behind = behind, device = device, shield = SHIELD }
  return { svg = (drawing:gsub("%$(%a+)", function(name) return parts[name] or colors[name] end)) }
end

local pictures = {}
for n = 1, 3 do
  pictures[tostring(n)] = badge(METALS.bronze, wings(n, 92), chevrons(n))
  pictures[tostring(3 + n)] = badge(METALS.silver, wings(n + 1, 110), cluster(n, 4, 0.5))
  pictures[tostring(6 + n)] = badge(METALS.gold, wings(n + 2, 123), cluster(n, 5, 0.42))
end
pictures["10"] = badge(METALS.gold, wings(5, 123) .. laurel() .. star(0, -100, 22, 5, 0.42),
                       cluster(4, 5, 0.42))
return { pictures = pictures }
