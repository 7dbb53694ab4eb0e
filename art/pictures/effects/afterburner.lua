-- The exhaust of a jet in reheat, with its row of shock diamonds. The nozzle is on the left.
local p = require "pictures/kit/particles"

local DIAMONDS = 7
local plume_colour = ramp { { 0, "#7FA4FF" }, { 0.14, "#B48CF0" }, { 0.36, "#FF9448" }, { 1, "#FF5A1E" } }

return {
  size = { 512, 128 },
  pixel = function(u, v)
    local across = math.abs(2 * v - 1)
    local width = 0.85 * (1 - u ^ 1.7) * (1 + 0.05 * math.cos(2 * math.pi * u * DIAMONDS)) + 0.02
    local streaks = fbm(u, v, { 3, 14 }, 3, 3)
    local plume = smoothstep(width, width * 0.35, across + 0.5 * u * (streaks - 0.5)) * (0.45 + 0.6 * streaks)

    local along = math.abs(2 * (u * DIAMONDS % 1) - 1)
    local diamond = smoothstep(1.1, 0.25, along + across / (0.55 * width)) * smoothstep(0.9, 0.25, u)
    local core = p.bell(u, 0.09) * p.bell(across, 0.6) + 0.3 * p.bell(across, 0.25 * width) * (1 - u)
    local white = clamp(diamond + core)

    local r, g, b = plume_colour(u)
    local alpha = clamp(plume * (1 - u ^ 1.5) + 0.7 * white) * p.rim(across) * smoothstep(1, 0.9, u)
    return mix(r, 1, white), mix(g, 0.96, white), mix(b, 0.85, white), alpha
  end,
}
