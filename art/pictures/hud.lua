-- The symbols of the head-up display and the radar: white, to be tinted, with a dark edge against the sky.
local SVG = [[<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="-32 -32 64 64"
  fill="none" stroke-linejoin="round" stroke-linecap="round">%s</svg>]]
local LINES = [[<path d="%s" stroke="#000" stroke-opacity="0.35" stroke-width="%g"/>
  <path d="%s" stroke="#fff" stroke-width="%g"/>]]
local SOLID = [[<path d="%s" fill="#fff" stroke="#000" stroke-opacity="0.6" stroke-width="3"/>]]

local function drawing(size, body) return { svg = SVG:format(size, size, body) } end
local function lines(path, width) return drawing(128, LINES:format(path, width + 2.4, path, width)) end
local function solid(path) return drawing(64, SOLID:format(path)) end

local function circle(r)
  return ("M%g 0a%g %g 0 1 0 %g 0a%g %g 0 1 0 %g 0"):format(-r, r, r, 2 * r, r, r, -2 * r)
end

local function corners(reach, arm)
  local path = ""
  for _, x in ipairs { -1, 1 } do
    for _, y in ipairs { -1, 1 } do
      path = path .. ("M%g %gV%gH%g"):format(x * reach, y * (reach - arm), y * reach, x * (reach - arm))
    end
  end
  return path
end

local function blood(u, v)
  local edge = math.sqrt(((u - 0.5) * 2) ^ 2 * 0.6 + ((v - 0.5) * 2) ^ 2 * 0.5)
  local blotch = fbm(u, v, { 10, 6 }, 4)
  return mix(0.5, 0.7, blotch), 0.02, 0.02, smoothstep(0.3, 1.1, edge + (blotch - 0.5) * 0.1)
end

return {
  pictures = {
    target = lines(corners(24, 12), 4),
    locked = lines("M-24 -24H24V24H-24ZM0 -29V-18M0 29V18M-29 0H-18M29 0H18", 3.6),
    ally = lines(circle(19), 3),
    cursor = lines("M0 -28L28 0L0 28L-28 0Z", 3.4),
    flight_path = lines(circle(8) .. "M-8 0H-26M8 0H26M0 -8V-19", 2.6),
    crosshair = lines("M0 -26V-16M0 26V16M-26 0H-16M26 0H16", 1.4),

    jet = solid "M0 -30L6 -8L26 14V20L7 15L12 28L0 24L-12 28L-7 15L-26 20V14L-6 -8Z",
    foe = solid "M0 -27L22 24L0 12L-22 24Z",
    friend = solid(circle(16)),
    missile = solid "M0 -26L6 -14V14L12 24H-12L-6 14V-14Z",
    arrow = solid "M0 -24L24 2L16 10L0 -6L-16 10L-24 2Z",

    blood = { size = { 256, 144 }, pixel = blood },
  },
}
