-- The life of a fireball in sixteen frames (4 x 4): white heat, flame, soot, nothing.
local p = require "pictures/kit/particles"

local heat_colour = ramp {
  { 0, "#26221F" }, { 0.16, "#4A2A1C" }, { 0.3, "#A82C0A" }, { 0.48, "#F56E12" }, { 0.7, "#FFBE3C" },
  { 0.9, "#FFF0B0" }, { 1.1, "#FFFFF4" },
}

return {
  size = 768, frames = 4,
  pixel = function(u, v, frame)
    local age = frame / 15
    local x, y, distance = p.centred(u, v)
    local radius = 0.42 + 0.46 * (1 - (1 - age) ^ 3)
    -- The lumps grow with the ball, and roll upwards.
    local s, t = 0.4 * x / radius, -0.4 * y / radius + 0.1 * age
    local lumps, grain = p.billows(s, t, 4, 3), fbm(s, t - 0.2 * age, 7, 4, 8, 0.6)
    local reach = distance / radius + 0.4 * (0.8 - lumps) + 0.2 * (0.5 - grain)

    local heat = 1.12 - 1.25 * age ^ 0.9 - 0.5 * reach * reach + 0.6 * (lumps - 0.6) + 0.5 * (grain - 0.5)
    local r, g, b = heat_colour(heat)
    local soot = 0.16 * p.lit(s, t, 4, 3) * smoothstep(0.3, 0, heat)
    local thinning = smoothstep(1.12, 0.55, age + 0.3 * (0.6 - grain))
    local outline = smoothstep(1.02, 0.84 - 0.45 * age, reach) * smoothstep(1, 0.9, distance)
    return r + soot, g + soot, b + soot, outline * thinning
  end,
}
