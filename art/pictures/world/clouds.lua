-- Clouds in grey and alpha: the grey is how much sun reaches that spot.

local abs, max = math.abs, math.max

-- The thickness of heaped cloud that stands on y = 0, under a skyline of the given height.
local function heap(u, v, y, skyline, cells, seed)
  local billows = 0.5 * cellular(u, v, cells, seed) + 0.27 * cellular(u, v, { cells[1] * 2, cells[2] * 2 }, seed + 1)
  return skyline - max(y, -3 * y) - 0.5 * billows + 0.3 * (fbm(u, v, cells, 4, seed, 0.6) - 0.5)
end

-- Bright where the cloud thins towards the light above, dull along its base.
local function lit(here, above, y, softness)
  local light = 0.42 + 0.75 * y + 2.6 * (here - above) - 0.25 * max(here, 0)
  return clamp(light), smoothstep(0, softness, here)
end

-- A close cloud fills a diamond, whose top is the cell's upper right corner.
local function cumulus(u, v, frame)
  local x, y = u + v - 1, u - v
  local function thickness(height)
    local skyline = (1 - (x / 0.8) ^ 2) * (0.62 + 0.6 * fbm(x / 2, 0, 4, 1, frame))
    return heap(x / 2, height / 2, height + 0.2, skyline, { 9, 6 }, frame * 2)
  end
  local light, cover = lit(thickness(y), thickness(y + 0.045), y + 0.2, 0.24)
  return light, cover * smoothstep(0.98, 0.8, abs(x) + abs(y))
end

local function bank(u, v, frame)
  local skyline = smoothstep(0.5, 0.22, abs(u - 0.5)) * (1.9 * fbm(u, 0, 6, 2, frame + 20) - 0.05)
  local function thickness(height) return heap(u, height, height - 0.1, skyline, { 30, 5 }, frame * 2 + 40) end
  local light, cover = lit(thickness(1 - v), thickness(1.045 - v), 1 - v, 0.14)
  return light, cover * smoothstep(0, 0.12, v) * smoothstep(1, 0.7, v)
end

-- Red is streaks of cirrus, green a closed and lumpy deck.
local function high(u, v)
  local swirl = 0.16 * fbm(u, v, 3, 3, 7)
  local streaks = fbm(u + swirl, v + swirl, { 4, 13 }, 6, 8, 0.66)
  return smoothstep(0.45, 0.9, streaks) * smoothstep(0.35, 0.7, fbm(u, v, 3, 2, 9)), fbm(u, v, 6, 6, 10, 0.55), 0
end

return {
  pictures = {
    close = { size = 768, frames = { 4, 4 }, pixel = cumulus },
    banks = { size = { 1536, 448 }, frames = { 2, 4 }, pixel = bank },
    high = { size = 512, pixel = high },
  },
}
