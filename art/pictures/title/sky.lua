-- Dawn from high above the clouds, with the sun just clear of them.
local SUN = { u = 0.47, v = 0.63 }
local WIDE = 2

local sky = ramp {
  { 0, "#050D24" }, { 0.22, "#0E2452" }, { 0.42, "#2B4480" }, { 0.54, "#80588A" }, { 0.63, "#EE8A5C" },
  { 0.69, "#FFC07A" }, { 0.76, "#C07A78" }, { 1, "#1A2148" },
}

local function screen(below, light) return 1 - (1 - below) * (1 - clamp(light)) end

return {
  size = { 1280, 640 },
  pixel = function(u, v)
    local across, down = (u - SUN.u) * WIDE, v - SUN.v
    local distance = math.sqrt(across ^ 2 + down ^ 2)
    local r, g, b = sky(v - 0.05 * across ^ 2)

    local cirrus = smoothstep(0.5, 0.85, fbm(u, v + 0.1 * u, { 3, 22 }, 5, 4)) * smoothstep(0.1, 0.55, v)
    local rays = fbm(math.atan(down, across) / (2 * math.pi) + 0.5, 0, 30, 2, 9)
    local glow = 0.8 * math.exp(-distance * 4.6) * (0.8 + 0.4 * rays)
                 + 0.5 * cirrus * math.exp(-distance * 1.2)
    local flare = 0.5 * math.exp(-math.abs(down) * 70 - math.abs(across) * 2.4)
    local core = 1.5 * math.exp(-distance * 22) + flare
    local grain = (hash(math.floor(u * 1280), math.floor(v * 640)) - 0.5) / 255

    return screen(r, 1.15 * glow + core) + grain, screen(g, 0.66 * glow + 0.95 * core) + grain,
           screen(b, 0.22 * glow + 0.8 * core) + grain
  end,
}
