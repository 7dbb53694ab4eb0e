-- An atlas of 3 x 2 trees for each map. A tree is drawn in a box 100 wide and high, standing on (50, 100).

local function shade(color, light)
  local r, g, b = rgb(color)
  local function byte(value) return math.floor(255 * clamp(value)) end
  return ("#%02X%02X%02X"):format(byte(r * light ^ 1.15), byte(g * light), byte(b * light ^ 0.6))
end

local function trunk(top, lean)
  return ('<path d="M50 99Q50 %f %f %f" stroke="#4A3A2A" stroke-width="4" fill="none"/>'):format(
    (100 + top) / 2, 50 + lean, top)
end

-- Clumps of leaves within an ellipse, darkest first and lowest.
local function crown(color, y, width, height, seed)
  local clumps = {}
  for i = 1, 90 do
    local angle, reach, turn = 6.283 * hash(seed, i, 1), math.sqrt(hash(seed, i, 2)), i / 90
    local up = math.sin(angle) * reach * (1 - 0.3 * turn) + 0.3 * turn
    clumps[i] = ('<circle cx="%f" cy="%f" r="%f" fill="%s"/>'):format(
      50 + width * math.cos(angle) * reach * (1 - 0.15 * turn), y - height * up, mix(10, 4, turn),
      shade(color, 0.62 + 0.3 * turn + 0.28 * up + 0.2 * hash(seed, i, 3)))
  end
  return table.concat(clumps)
end

local function broadleaf(color)
  return function(seed) return trunk(60, 0) .. crown(color, 56, 25 + 9 * hash(seed), 28, seed) end
end

local function acacia(color)
  return function(seed) return trunk(58, -16) .. trunk(58, 14) .. crown(color, 56, 36, 7, seed) end
end

local function fir(color, tips)
  return function(seed)
    local parts = { trunk(70, 0) }
    local function tier(y, width, drop, fill)
      parts[#parts + 1] = ('<path d="M50 %fl%f %fl%f -3l%f 4l%f -4l%f 3z" fill="%s"/>'):format(
        y, width, drop, -width / 2, -width / 2, -width / 2, -width / 2, fill)
    end
    for i = 0, 6 do
      local y, width = 68 - i * (9 + hash(seed)), 25 - 3 * i + 3 * hash(seed, i)
      tier(y, width, 25 - i, shade(color, 0.68 + 0.07 * i))
      tier(y, width * 0.62, 16 - i, tips or shade(color, 0.95 + 0.07 * i))
    end
    return table.concat(parts)
  end
end

local function palm(color)
  return function(seed)
    local lean = 20 * hash(seed) - 10
    local parts = { trunk(34, lean) }
    for i = 0, 12 do
      local angle = -0.5 + 4.14 * ((i * 5) % 13) / 12
      local x, y = 34 * math.cos(angle), -24 * math.sin(angle)
      parts[#parts + 1] = ('<path d="M%f 34q%f %f %f %fq%f -12 %f %fz" fill="%s"/>'):format(
        50 + lean, x * 0.6, y - 12, x, y + 10, -x * 0.4, -x, -y - 6, shade(color, 0.7 + 0.045 * i))
    end
    return table.concat(parts)
  end
end

local function atlas(trees)
  local cells = {}
  for i, tree in ipairs(trees) do
    cells[i] = ('<g transform="translate(%d %d) translate(9 16) scale(0.82)">%s</g>'):format(
      (i - 1) % 3 * 100, (i - 1) // 3 * 100, tree(i))
  end
  return {
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="384" height="256" viewBox="0 0 300 200">'
      .. table.concat(cells) .. "</svg>",
  }
end

local SNOW = "#DDE8F2"

return {
  pictures = {
    Africa = atlas {
      acacia "#6F7F38", acacia "#7C8540", palm "#5F8438", acacia "#5E7434", palm "#6C8C3A", acacia "#84873E",
    },
    England = atlas {
      broadleaf "#4F7A34", broadleaf "#5F8738", broadleaf "#426C34", broadleaf "#6E8C3A", broadleaf "#487436",
      broadleaf "#7C8A38",
    },
    Europe = atlas {
      fir "#38623A", fir "#2F5838", broadleaf "#5A8238", fir "#41693A", fir "#345E40", broadleaf "#8E8E38",
    },
    Pacific = atlas {
      palm "#549638", broadleaf "#38803A", palm "#68A23C", broadleaf "#468C38", palm "#448C3C",
      broadleaf "#2F7238",
    },
    Snow = atlas {
      fir("#2E4E44", SNOW), fir "#35544A", fir("#2A4640", SNOW), fir("#38584A", SNOW), fir "#2E4A44",
      fir("#30504A", SNOW),
    },
  },
}
