-- The pictures of rewards, "rewards/NAME": what a reward card or a prize shows, the faces of the cards, both
-- wheels and their pointers, and the rays behind a prize.
local function svg(width, height, body)
  return {
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %d %d">%s</svg>')
      :format(width, height, -width / 2, -height / 2, width, height, body),
  }
end

local function repeated(count, draw)
  local parts = {}
  for i = 1, count do parts[i] = draw(i) end
  return table.concat(parts)
end

local function fill(template, values) return (template:gsub("%$(%w+)", values)) end

-- Items, each about the middle of a 256 square, lit from the top left.

local GOLD = [[<linearGradient id="gold" x2="0.3" y2="1"><stop stop-color="#FFF6B0"/>
  <stop offset="0.45" stop-color="#F6C73A"/><stop offset="1" stop-color="#A86A0C"/></linearGradient>]]

local function coin(x, y, r)
  return fill([[<g transform="translate($x $y)"><ellipse rx="$r" ry="$q" cy="$d" fill="#7A4A06"/>
  <ellipse rx="$r" ry="$q" fill="url(#gold)" stroke="#8A5A08" stroke-width="2"/>
  <ellipse rx="$i" ry="$j" fill="none" stroke="#FFF3A0" stroke-width="2" opacity="0.7"/></g>]],
    { x = x, y = y, r = r, q = r * 0.42, d = r * 0.22, i = r * 0.7, j = r * 0.28 })
end

local function note(x, y, turn)
  return fill([[<g transform="translate($x $y) rotate($t)">
  <rect x="-78" y="-40" width="156" height="80" rx="8" fill="#1F7A4A" stroke="#0C3D22" stroke-width="3"/>
  <rect x="-66" y="-29" width="132" height="58" rx="5" fill="none" stroke="#8FE8B4" stroke-width="2.5"/>
  <circle r="19" fill="#2FA066" stroke="#8FE8B4" stroke-width="2.5"/>
  <text y="9" font-family="B612" font-weight="bold" font-size="26" text-anchor="middle" fill="#D9FFE9">$</text>
  </g>]], { x = x, y = y, t = turn })
end

local cash = svg(256, 256, "<defs>" .. GOLD .. "</defs>" .. note(-8, 6, -14) .. note(10, -14, 8)
  .. coin(-52, 62, 34) .. coin(-6, 80, 34) .. coin(-30, 46, 34) .. coin(58, 60, 30) .. coin(50, 40, 30))

local function missile(length, body, fins, tip)
  return svg(256, 256, fill([[<g transform="rotate(-45)">
  <path d="M-$h -13 H$b Q$n -13 $n2 0 Q$n 13 $b 13 H-$h Z" fill="url(#body)" stroke="#1B2838" stroke-width="3"/>
  <path d="M$b -13 Q$n -13 $n2 0 Q$n 13 $b 13 Z" fill="$tip" stroke="#1B2838" stroke-width="3"/>
  <path d="M-$h -13 L-$f -40 L-$g -40 L-$k -13 Z M-$h 13 L-$f 40 L-$g 40 L-$k 13 Z" fill="$fins"
        stroke="#1B2838" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-$c -13 L-$c2 -27 H-$c3 L-$c4 -13 Z M-$c 13 L-$c2 27 H-$c3 L-$c4 13 Z" fill="$fins" stroke="#1B2838"
        stroke-width="2.5"/>
  <rect x="-$h" y="-7" width="$w" height="5" fill="#FFFFFF" opacity="0.45"/>
  <path d="M-$h -9 L-$e 0 L-$h 9 Z" fill="#FFB640"/></g>
  <defs><linearGradient id="body" x2="0" y2="1"><stop stop-color="#F4F8FC"/><stop offset="0.55" stop-color="$body"/>
  <stop offset="1" stop-color="#3C4E66"/></linearGradient></defs>]], {
    h = length / 2, b = length / 2 - 30, n = length / 2 - 6, n2 = length / 2 + 10, f = length / 2 - 6,
    g = length / 2 - 26, k = length / 2 - 40, w = length - 30, c = 6, c2 = 0, c3 = 14, c4 = 30,
    e = length / 2 + 30, body = body, fins = fins, tip = tip,
  }))
end

local flares = svg(256, 256, [[
  <defs><radialGradient id="burn"><stop stop-color="#FFFFFF"/><stop offset="0.35" stop-color="#FFE27A"/>
  <stop offset="1" stop-color="#FF6A1A" stop-opacity="0"/></radialGradient></defs>
  <path d="M-70 90 C-60 20 -20 -20 40 -56" fill="none" stroke="#FFB35C" stroke-width="6" opacity="0.5"/>
  <path d="M-40 96 C-20 40 20 10 80 -6" fill="none" stroke="#FFB35C" stroke-width="6" opacity="0.5"/>
  <path d="M-96 70 C-96 10 -70 -40 -30 -84" fill="none" stroke="#FFB35C" stroke-width="6" opacity="0.5"/>
  <circle cx="40" cy="-56" r="44" fill="url(#burn)"/><circle cx="80" cy="-6" r="36" fill="url(#burn)"/>
  <circle cx="-30" cy="-84" r="34" fill="url(#burn)"/>
  <circle cx="40" cy="-56" r="11" fill="#FFFFFF"/><circle cx="80" cy="-6" r="9" fill="#FFFFFF"/>
  <circle cx="-30" cy="-84" r="8" fill="#FFFFFF"/>]])

local ticket = svg(256, 256, [[
  <defs><linearGradient id="paper" x2="0.2" y2="1"><stop stop-color="#FFE680"/><stop offset="1" stop-color="#F0A020"/>
  </linearGradient></defs>
  <g transform="rotate(-18)">
  <path d="M-104 -54 H104 V-18 A18 18 0 0 0 104 18 V54 H-104 V18 A18 18 0 0 0 -104 -18 Z" fill="url(#paper)"
        stroke="#7A4A06" stroke-width="4" stroke-linejoin="round"/>
  <path d="M52 -54 V54" stroke="#7A4A06" stroke-width="3" stroke-dasharray="8 7"/>
  <circle cx="-26" cy="0" r="32" fill="#C43A2A" stroke="#7A1A10" stroke-width="3"/>
  ]] .. repeated(8, function(i)
    local a = math.pi * i / 4
    return ('<path d="M-26 0 L%.1f %.1f A32 32 0 0 1 %.1f %.1f Z" fill="%s"/>'):format(
      -26 + 30 * math.cos(a), 30 * math.sin(a), -26 + 30 * math.cos(a + math.pi / 4),
      30 * math.sin(a + math.pi / 4), i % 2 == 0 and "#FFF4D0" or "#E0483F")
  end) .. [[<circle cx="-26" cy="0" r="7" fill="#FFE27A" stroke="#7A4A06" stroke-width="2"/>
  <text x="78" y="12" font-family="B612" font-weight="bold" font-size="34" text-anchor="middle"
        fill="#7A3A06" transform="rotate(90 78 0)">SPIN</text></g>]])

-- The faces of reward cards: metal-edged, with rays behind the item.

local function card(light, body, dark, glow)
  return svg(200, 268, fill([[
  <defs><linearGradient id="face" x2="0" y2="1"><stop stop-color="$body"/><stop offset="1" stop-color="$dark"/>
  </linearGradient><radialGradient id="glow" cy="0.42" r="0.6"><stop stop-color="$glow" stop-opacity="0.85"/>
  <stop offset="1" stop-color="$glow" stop-opacity="0"/></radialGradient>
  <linearGradient id="rim" x2="0.4" y2="1"><stop stop-color="$light"/><stop offset="0.5" stop-color="$body"/>
  <stop offset="1" stop-color="$light"/></linearGradient></defs>
  <rect x="-96" y="-130" width="192" height="260" rx="18" fill="url(#face)" stroke="url(#rim)" stroke-width="7"/>
  <g opacity="0.22" fill="$light">]] .. repeated(12, function(i)
    return ('<path d="M0 -22 L%.1f %.1f L%.1f %.1f Z"/>'):format(
      150 * math.cos(math.pi * i / 6), -22 + 150 * math.sin(math.pi * i / 6),
      150 * math.cos(math.pi * i / 6 + 0.14), -22 + 150 * math.sin(math.pi * i / 6 + 0.14))
  end) .. [[</g><rect x="-90" y="-124" width="180" height="248" rx="14" fill="url(#glow)"/>
  <rect x="-84" y="66" width="168" height="52" rx="10" fill="#000000" opacity="0.35"/>
  <path d="M-78 -118 H40 L-78 10 Z" fill="#FFFFFF" opacity="0.08"/>]], {
    light = light, body = body, dark = dark, glow = glow,
  }))
end

-- The fortune wheel: eight sectors, the first of them under the pointer at the top, then going round
-- against the clock, as the wheel's prizes are numbered. Its prizes are labels laid over it.

local function sector(index, count, radius, color)
  local from = math.pi * (2 * index - 1) / count
  local to = math.pi * (2 * index + 1) / count
  -- Counter-clockwise from the top, on a picture whose y runs down.
  local function at(a) return ("%.2f %.2f"):format(-radius * math.sin(a), -radius * math.cos(a)) end
  return ('<path d="M0 0 L%s A%d %d 0 0 0 %s Z" fill="%s"/>'):format(at(from), radius, radius, at(to), color)
end

local function wheel(colors, rim, studs)
  local body = repeated(8, function(i) return sector(i - 1, 8, 236, colors[(i - 1) % #colors + 1]) end)
  local lines = repeated(8, function(i)
    local a = math.pi * (2 * i - 1) / 8
    return ('<path d="M0 0 L%.1f %.1f" stroke="%s" stroke-width="5"/>'):format(
      -236 * math.sin(a), -236 * math.cos(a), rim.line)
  end)
  local lights = repeated(studs, function(i)
    local a = 2 * math.pi * (i - 0.5) / studs
    return ('<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="#5A3A06" stroke-width="1.5"/>'):format(
      246 * math.sin(a), 246 * math.cos(a), i % 2 == 0 and "#FFF8D0" or "#FFC83A")
  end)
  return svg(512, 512, fill([[
  <defs><radialGradient id="shade" r="0.5"><stop offset="0.55" stop-color="#000" stop-opacity="0"/>
  <stop offset="1" stop-color="#000" stop-opacity="0.35"/></radialGradient>
  <linearGradient id="rim" x2="0.3" y2="1"><stop stop-color="$light"/><stop offset="0.5" stop-color="$body"/>
  <stop offset="1" stop-color="$dark"/></linearGradient></defs>
  <circle r="254" fill="url(#rim)"/><circle r="238" fill="$dark"/>]], rim) .. body .. lines .. [[
  <circle r="236" fill="url(#shade)"/>]] .. lights .. fill([[
  <circle r="46" fill="url(#rim)" stroke="$dark" stroke-width="4"/><circle r="30" fill="$dark"/>
  <circle r="20" fill="url(#rim)"/>]], rim))
end

local FORTUNE = { "#17396B", "#C0392B", "#1E5E9E", "#E2A521", "#17396B", "#8E2B8E", "#1E5E9E", "#2E9A5A" }
local LUCKY = { "#2F4E86", "#3F6FB4" }
local BRASS = { light = "#FFF3B0", body = "#E8B530", dark = "#6A4208", line = "#F6D67A" }
local STEEL = { light = "#F0F6FF", body = "#9DB4D0", dark = "#20324E", line = "#BFD6F2" }

local pointer = svg(112, 140, [[
  <defs><linearGradient id="metal" x2="0.5" y2="1"><stop stop-color="#FFF6C0"/><stop offset="0.5" stop-color="#F2BC30"/>
  <stop offset="1" stop-color="#845008"/></linearGradient></defs>
  <path d="M0 66 L-40 -24 A44 44 0 1 1 40 -24 Z" fill="url(#metal)" stroke="#5A3A06" stroke-width="4"
        stroke-linejoin="round"/>
  <circle cy="-30" r="20" fill="#C0392B" stroke="#5A1A10" stroke-width="3"/>
  <circle cx="-6" cy="-36" r="6" fill="#FFFFFF" opacity="0.7"/>]])

local needle = svg(64, 112, [[
  <path d="M0 52 L-20 -20 A21 21 0 1 1 20 -20 Z" fill="#F4F8FC" stroke="#20324E" stroke-width="4"
        stroke-linejoin="round"/>
  <circle cy="-24" r="9" fill="#FBE25D" stroke="#20324E" stroke-width="3"/>]])

local rays = svg(512, 512, [[
  <defs><radialGradient id="fade"><stop stop-color="#FFF6C0" stop-opacity="0.9"/>
  <stop offset="0.3" stop-color="#FBE25D" stop-opacity="0.45"/><stop offset="1" stop-color="#FBE25D" stop-opacity="0"/>
  </radialGradient><mask id="beams"><rect x="-256" y="-256" width="512" height="512" fill="#000"/>]]
  .. repeated(16, function(i)
    local a = math.pi * i / 8
    return ('<path d="M0 0 L%.1f %.1f L%.1f %.1f Z" fill="#FFF"/>'):format(
      256 * math.cos(a), 256 * math.sin(a), 256 * math.cos(a + 0.16), 256 * math.sin(a + 0.16))
  end) .. [[<circle r="70" fill="#FFF"/></mask></defs>
  <rect x="-256" y="-256" width="512" height="512" fill="url(#fade)" mask="url(#beams)"/>]])

return {
  pictures = {
    cash = cash,
    sr_missile = missile(190, "#A9BCD2", "#C0392B", "#E0483F"),
    lr_missile = missile(230, "#9FB0C4", "#1E5E9E", "#51ABE1"),
    super_missile = missile(220, "#3A3F4A", "#E2A521", "#FBE25D"),
    flares = flares,
    ticket = ticket,
    card_bronze = card("#FFD2A0", "#7A4A2A", "#2A1408", "#E09A58"),
    card_silver = card("#F0F6FF", "#2E4A72", "#0C1A30", "#8FC8FF"),
    card_gold = card("#FFF6C0", "#8A5A10", "#2E1A04", "#FBD040"),
    fortune_wheel = wheel(FORTUNE, BRASS, 24),
    lucky_wheel = wheel(LUCKY, STEEL, 16),
    wheel_pointer = pointer,
    wheel_needle = needle,
    rays = rays,
  },
}
