-- The pictures that repeat over ground and water. Their channels are data for shaders/world/.

local ROWS, COLUMNS = 24, 19

-- A patchwork: the field's own chance, and the distance to its hedge.
local function field(u, v)
  local y = (v + 0.07 * fbm(u, v, 3, 2, 1)) * ROWS
  local row = math.floor(y) % ROWS
  local x = (u + 0.07 * fbm(u, v, 4, 2, 2) + hash(row, 7)) * COLUMNS
  local column = math.floor(x) % COLUMNS
  local across, down, cut = x % 1, y % 1, 0.25 + 0.5 * hash(row, column, 1)
  local edge = math.min(across, 1 - across, down, 1 - down)
  local along = hash(row, column, 2) < 0.65 and across or down
  if hash(row, column, 3) < 0.3 then return hash(row, column, 4), edge end
  return hash(row, column, along < cut and 5 or 6), math.min(edge, math.abs(along - cut))
end

-- Red tells fields apart, green marks hedges, blue is a rough grain, alpha the crowns of a forest.
local function ground(u, v)
  local crop, edge = field(u, v)
  local bushes = smoothstep(0.3, 0.75, fbm(u, v, 50, 3, 3, 0.8))
  local crown, _, tone = cellular(u, v, 120, 5)
  return crop, smoothstep(0.015 + 0.06 * bushes, 0.03 * bushes, edge), fbm(u, v, 10, 7, 4, 0.76),
    clamp(0.95 - 1.05 * crown + 0.4 * (tone - 0.5))
end

local function waves(u, v)
  return 0.6 * fbm(u, v, { 5, 9 }, 4, 1, 0.5) - 0.4 * ridged(u, v, { 9, 14 }, 3, 2, 0.45) + 0.45
end

return {
  pictures = {
    ground = { size = 1024, pixel = ground },
    ripples = { size = 256, height = waves, depth = 0.07 },
    -- The height texture of the open sea.
    sea_floor = { size = 4, pixel = function() return 18 / 255, 0, 0, 0 end },
  },
}
