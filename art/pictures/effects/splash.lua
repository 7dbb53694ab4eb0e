-- A crown of water thrown up from the middle of the bottom edge.
local p = require "pictures/kit/particles"

return {
  size = 256,
  pixel = function(u, v)
    local x, height = 2 * u - 1, 1 - v
    -- Jets fan out from a point below the picture; the middle ones go highest.
    local lean = x / (height + 0.35)
    local jets = fbm(lean / 4, height / 4, { 22, 2 }, 3, 5)
    local top = p.bell(lean, 0.85) * (0.3 + 0.95 * jets)
    local foam = fbm(u, v, { 20, 12 }, 3, 6, 0.65)
    local body = smoothstep(0, 0.35, top - height + 0.3 * (foam - 0.55))

    local nearest, _, size = cellular(u, v, { 34, 26 }, 7)
    local spray = p.bell(height - top, 0.17) * p.bell(lean, 1.1)
    local drops = smoothstep(0.38 * size, 0.12 * size, nearest) * spray
    local light = clamp(0.45 * foam + 0.5 * jets + 0.5 * height + drops)
    local margins = smoothstep(0, 0.12, height) * smoothstep(1, 0.9, height)
    local alpha = clamp(body * (0.55 + 0.7 * foam) + drops) * margins
    return mix(0.72, 1, light), mix(0.85, 1, light), mix(0.92, 1, light), alpha * p.rim(math.abs(x))
  end,
}
