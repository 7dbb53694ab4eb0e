-- Turns a map's description into its pictures: `height`, from which the terrain is generated, `relief`,
-- which shades it far more finely than its triangles could, and `chart`, the land on the tactical map. All
-- lengths are world units. A description has:
--
--   coast(x, z)    the distance inland from the shore; negative at sea
--   rise(x, z)     the height above the plain, before shores and flats wear it down
--   woods(x, z, rise)   0 to 1, and `trees`, the share of the woods that gets standing trees
--   ripples(x, z)  optional: bumps that are only shaded, and so may cross the flats
--   chart          optional: the land's colours on the tactical map, { low, high }, each { r, g, b } to 255
--   flats, waters  circles { x, z, radius } that are sure to be level or open. data/kit/world/maps.lua lists
--                  the same circles for level authors.

local landscape = {}

local SIZE = 40000
local HALF = SIZE / 2
local HEIGHT_PIXELS, RELIEF_PIXELS = 640, 768
-- What a full red, green and blue come to in an average relief, and the share of it that is never clipped.
local FULL_RISE, MOST_RISE = 2220, 0.74
local SEA_RED, FLAT_RED = 18 / 255, 51 / 255
-- These three are shared with shaders/include/landscape.glsl.
local FOCUS, COAST_RANGE, STEEPEST = 8000, 2500, 1.6
-- Room for the triangles that straddle a circle's edge.
local FLAT_MARGIN, WATER_MARGIN = 330, 450

local abs, max, min, sqrt = math.abs, math.max, math.min, math.sqrt

-- Noise by position, with features about `length` apart.
local function by_position(noise)
  return function(x, z, length, octaves, seed, gain)
    return noise(x / SIZE + 0.5, z / SIZE + 0.5, SIZE // length, octaves, seed, gain or 0.5)
  end
end
local rolling, crests = by_position(fbm), by_position(ridged)
landscape.rolling, landscape.crests = rolling, crests

function landscape.distance(x, z, cx, cz) return sqrt((x - cx) ^ 2 + (z - cz) ^ 2) end
local distance = landscape.distance

-- The distance inside the nearest of the circles.
function landscape.inside(x, z, circles)
  local best = -SIZE
  for i = 1, #circles do
    local circle = circles[i]
    best = max(best, circle[3] - distance(x, z, circle[1], circle[2]))
  end
  return best
end
local inside = landscape.inside

-- From 0 to about 1: sharp ranges whose flanks are cut by gullies.
function landscape.mountains(x, z, length, seed)
  local bend = 900 * (rolling(x, z, 2500, 2, seed + 1) - 0.5)
  local range = crests(x + bend, z - bend, length, 3, seed, 0.45) ^ 2
  local summits = 0.45 + 0.75 * smoothstep(0.25, 0.75, rolling(x, z, length * 0.55, 1, seed + 3))
  return range * summits * (0.62 + 0.56 * crests(x - bend, z + bend, length // 5, 4, seed + 2, 0.52))
end

-- From 0 over the battle to 1 where peaks may stand in nobody's way.
function landscape.outskirts(x, z) return smoothstep(3800, 8000, distance(x, z, 0, 0)) end

local function survey(map, x, z)
  local ragged = rolling(x, z, 2200, 5, 90)
  local rim = HALF - 3600 - distance(x, z, 0, 0) + 2400 * ragged
  local in_flat = inside(x, z, map.flats) + FLAT_MARGIN
  local coast = min(map.coast(x, z), rim, 700 * ragged - inside(x, z, map.waters) - WATER_MARGIN - 700)
  coast = max(coast, in_flat + 200 + 500 * ragged)
  if coast < 0 then return coast, 0, 0 end

  -- Peaks are pressed down gently, or the highest would be cut off flat.
  local rise = map.rise(x, z)
  rise = rise / (1 + (rise / (FULL_RISE * MOST_RISE)) ^ 8) ^ 0.125
  rise = rise * smoothstep(80, map.shore_width or 1500, coast) * smoothstep(0, -1100, in_flat)
  local woods = map.woods(x, z, rise) * smoothstep(90, 220, coast) * smoothstep(260, 120, in_flat)
  return coast, rise, woods
end

local function height_picture(map)
  local function pixel(u, v)
    local coast, rise, woods = survey(map, (u - 0.5) * SIZE, (0.5 - v) * SIZE)
    local share = rise / FULL_RISE
    local planted = woods > 0.6 and hash(u * HEIGHT_PIXELS // 1, v * HEIGHT_PIXELS // 1) < map.trees
    return mix(SEA_RED, FLAT_RED, smoothstep(30, 200, coast)) + 0.8 * share, share, share, planted and 1 or 0
  end
  return { size = HEIGHT_PIXELS, pixel = pixel }
end

-- The picture spends its pixels near the centre of the world.
local function unfocus(pixel)
  local across = (2 * (pixel + 0.5) / RELIEF_PIXELS - 1) * HALF / (HALF + FOCUS)
  return FOCUS * across / (1 - abs(across))
end

local function hummocks(x, z) return 55 * rolling(x, z, 520, 3, 91) end

-- Red and green are the slope along x and z, blue the distance from the shore, alpha the woods.
local function relief_picture(map)
  local rows = {}
  local function row(number)
    if not rows[number] then
      local line = { coast = {}, rise = {}, woods = {} }
      for i = -1, RELIEF_PIXELS do
        local x, z = unfocus(i), -unfocus(number)
        local coast, rise, woods = survey(map, x, z)
        if coast > 0 then rise = rise + (map.ripples or hummocks)(x, z) * smoothstep(0, 400, coast) end
        line.coast[i], line.rise[i], line.woods[i] = coast, rise, woods
      end
      rows[number], rows[number - 3] = line, nil
    end
    return rows[number]
  end
  local function pixel(u, v)
    local i, j = math.floor(u * RELIEF_PIXELS), math.floor(v * RELIEF_PIXELS)
    local north, here, south = row(j - 1), row(j), row(j + 1)
    local along_x = (here.rise[i + 1] - here.rise[i - 1]) / (unfocus(i + 1) - unfocus(i - 1))
    local along_z = (north.rise[i] - south.rise[i]) / (unfocus(j + 1) - unfocus(j - 1))
    local coast = clamp(here.coast[i] / COAST_RANGE, -1, 1)
    local at_edge = min(i, j) == 0 or max(i, j) == RELIEF_PIXELS - 1
    return clamp(0.5 + 0.5 * along_x / STEEPEST), clamp(0.5 + 0.5 * along_z / STEEPEST),
      at_edge and 0 or 0.5 + coast / (0.25 + 1.75 * abs(coast)), here.woods[i]
  end
  return { size = RELIEF_PIXELS, pixel = pixel }
end

-- The tactical map's chart of the middle of the world, CHART_SIDE across (data/kit/mission/hud/scopes.lua
-- lays it under the icons at that size): sea deepening away from the shore, a rim of beach, and land from
-- the map's `chart` colours, low and high, darker in the woods and lit from the north-west.
local CHART_SIDE, CHART_PIXELS = 16000, 512
local DEEP, SHALLOW, BEACH = { 11, 36, 64 }, { 30, 86, 112 }, { 170, 156, 116 }
local LOW, HIGH = { 74, 100, 62 }, { 150, 142, 112 }

local function chart_picture(map)
  local low, high = (map.chart or {})[1] or LOW, (map.chart or {})[2] or HIGH
  local step = CHART_SIDE / CHART_PIXELS
  local function blend(a, b, t) return { mix(a[1], b[1], t), mix(a[2], b[2], t), mix(a[3], b[3], t) } end
  local function pixel(u, v)
    local x, z = (u - 0.5) * CHART_SIDE, (0.5 - v) * CHART_SIDE
    local coast, rise, woods = survey(map, x, z)
    local tint
    if coast < 0 then
      tint = blend(SHALLOW, DEEP, smoothstep(0, -1600, coast))
    else
      local _, uphill = survey(map, x - step, z + step)
      local light = clamp(1 + 1.2 * (rise - uphill) / step, 0.65, 1.3)
      tint = blend(low, high, smoothstep(0, 900, rise))
      tint = blend(tint, { tint[1] * 0.7, tint[2] * 0.78, tint[3] * 0.7 }, smoothstep(0.3, 0.7, woods))
      tint = blend(BEACH, { tint[1] * light, tint[2] * light, tint[3] * light }, smoothstep(20, 90, coast))
    end
    return clamp(tint[1] / 255), clamp(tint[2] / 255), clamp(tint[3] / 255), 1
  end
  return { size = CHART_PIXELS, pixel = pixel }
end

function landscape.pictures(map)
  return { pictures = { height = height_picture(map), relief = relief_picture(map), chart = chart_picture(map) } }
end

return landscape
