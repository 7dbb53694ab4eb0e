-- Clouds in grey and alpha: the grey is how much sun reaches that spot.

local abs, max = math.abs, math.max

-- How far above a spot the cloud is compared with it.
local LOOK_UP = 0.05

-- The thickness of heaped cloud that stands on y = 0, under a skyline of the given height.
local function heap(u, v, y, skyline, cells, seed)
  local billows = 0.5 * cellular(u, v, cells, seed)
    + 0.27 * cellular(u, v, { cells[1] * 2, cells[2] * 2 }, seed + 1)
  return skyline - max(y, -2.4 * y) - 0.56 * billows + 0.3 * (fbm(u, v, cells, 4, seed, 0.6) - 0.5)
end

-- Bright where the cloud thins towards the light above, dull along its base.
local function lit(here, above, y, softness)
  -- The underside always thickens upwards; left in, that would cut a hard line across the cloud.
  local underside = 3.4 * clamp(-y, 0, LOOK_UP)
  local light = 0.5 + 0.85 * y + 1.9 * (here - above + underside) - 0.2 * max(here, 0)
  return clamp(light), smoothstep(0, softness, here)
end

-- A close cloud fills a diamond, whose top is the cell's upper right corner.
local function cumulus(u, v, frame)
  local x, y = u + v - 1, u - v
  local function thickness(height)
    local skyline = (1 - (x / 0.8) ^ 2) * (0.62 + 0.6 * fbm(x / 2, 0, 4, 1, frame))
    return heap(x / 2, height / 2, height + 0.2, skyline, { 7, 5 }, frame * 2)
  end
  local light, cover = lit(thickness(y), thickness(y + LOOK_UP), y + 0.2, 0.28)
  return light, cover * smoothstep(0.98, 0.8, abs(x) + abs(y))
end

local function bank(u, v, frame)
  local skyline = smoothstep(0.5, 0.22, abs(u - 0.5))
    * (0.25 + 0.8 * smoothstep(0.25, 0.8, fbm(u, 0, 7, 2, frame + 20)))
  local function thickness(height)
    return heap(u, height, height - 0.1, skyline, { 30, 5 }, frame * 2 + 40)
  end
  local light, cover = lit(thickness(1 - v), thickness(1 - v + LOOK_UP), 0.9 - v, 0.18)
  return light, cover * smoothstep(0, 0.05, v) * smoothstep(1, 0.65, v)
end

-- Red is streaks of cirrus, green a closed and lumpy deck.
local function high(u, v)
  local swirl = 0.16 * fbm(u, v, 3, 3, 7)
  local streaks = fbm(u + swirl, v + swirl, { 4, 13 }, 6, 8, 0.66)
  local cirrus = smoothstep(0.42, 1, streaks) * smoothstep(0.35, 0.7, fbm(u, v, 3, 2, 9))
  return cirrus, fbm(u, v, 6, 6, 10, 0.55), 0
end

return {
  pictures = {
    close = { size = 768, frames = { 4, 4 }, pixel = cumulus },
    banks = { size = { 1536, 448 }, frames = { 2, 4 }, pixel = bank },
    high = { size = 512, pixel = high },
  },
}
