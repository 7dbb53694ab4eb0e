-- Banks of cloud lit from behind, which repeat sideways so that they can drift for ever.
local SUNWARD = 0.022

--- Above 0 inside a row of cloud, and rising with depth.
local function depth(row, aspect, u, v)
  local cells = { row.cells, math.max(1, math.floor(row.cells / aspect * 1.5 + 0.5)) }
  local billows = cellular(u, v, { cells[1] * 2, cells[2] * 2 }, row.seed)
  local lumps = fbm(u, v, cells, 6, row.seed, 0.52) - 0.5 + 0.3 * (0.4 - billows * billows * 1.4)
  return (v - row.top) / row.swell + lumps
end

--- Rows go from the farthest to the nearest.
local function bank(size, rows)
  local aspect = size[1] / size[2]
  return {
    size = size,
    pixel = function(u, v)
      local red, green, blue, cover = 0, 0, 0, 0
      for i = #rows, 1, -1 do
        local row = rows[i]
        local inside = v > row.top - 0.6 * row.swell and depth(row, aspect, u, v) or 0
        if inside > 0 then
          local facing = inside - depth(row, aspect, u, v - SUNWARD) - SUNWARD / row.swell
          local r, g, b = row.colours(clamp(0.9 * math.exp(-inside * 2.6) + 0.12 + facing * 1.1))
          local share = smoothstep(0, 0.13, inside) * (1 - cover)
          red, green, blue, cover = red + r * share, green + g * share, blue + b * share, cover + share
          if cover > 0.999 then break end
        end
      end
      if cover == 0 then
        red, green, blue = rows[1].colours(1)
        return red, green, blue, 0
      end
      return red / cover, green / cover, blue / cover, cover
    end,
  }
end

local function colours(shade, middle, lit, rim)
  return ramp { { 0, shade }, { 0.4, middle }, { 0.75, lit }, { 1, rim } }
end

return {
  pictures = {
    far = bank({ 1536, 288 }, {
      { top = 0.1, swell = 0.13, cells = 26, seed = 1,
        colours = colours("#B87880", "#E0947C", "#FFC088", "#FFE4B0") },
      { top = 0.24, swell = 0.24, cells = 16, seed = 2,
        colours = colours("#7A5880", "#B47480", "#F4A478", "#FFD8A0") },
      { top = 0.46, swell = 0.4, cells = 10, seed = 3,
        colours = colours("#443E70", "#7C5880", "#DC8E78", "#FFC894") },
    }),
    near = bank({ 1536, 288 }, {
      { top = 0.36, swell = 0.62, cells = 6, seed = 7,
        colours = colours("#182048", "#403C6C", "#A06C7C", "#F0A884") },
      { top = 0.72, swell = 0.7, cells = 4, seed = 12,
        colours = colours("#081028", "#18224A", "#44406E", "#80608A") },
    }),
  },
}
