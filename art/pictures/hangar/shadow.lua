-- The soft shade under a jet on the deck: dark in the middle, gone at the edge, longer than it is wide.
return {
  size = { 128, 256 },
  pixel = function(u, v)
    local x, y = (u - 0.5) * 2, (v - 0.5) * 2
    local d = math.sqrt(x * x + y * y)
    return 0, 0.8 * (1 - smoothstep(0.2, 1, d))
  end,
}
