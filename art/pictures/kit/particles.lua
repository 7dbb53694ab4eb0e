-- Shapes shared by the pictures of particles and trails.
local particles = {}

--- The point from the middle of the picture (-1 to 1, y upwards), its distance, and its bearing in turns.
function particles.centred(u, v)
  local x, y = 2 * u - 1, 1 - 2 * v
  return x, y, math.sqrt(x * x + y * y), math.atan(y, x) / (2 * math.pi) + 0.5
end

--- One at zero, about a third at `width`.
function particles.bell(distance, width) return math.exp(-(distance / width) ^ 2) end

--- Reaches zero just inside the rim, so that no picture shows its square.
function particles.rim(distance) return smoothstep(0.98, 0.72, distance) end

--- Rounded lumps on lumps, from 0 in the creases to 1 on the tops.
function particles.billows(u, v, cells, seed)
  local x = u + 0.3 / cells * fbm(u, v, cells * 2, 3, seed)
  local y = v + 0.3 / cells * fbm(u, v, cells * 2, 3, seed + 50)
  local large, medium = cellular(x, y, cells, seed), cellular(x, y, cells * 2, seed + 1)
  local small = cellular(x, y, cells * 5, seed + 2)
  return clamp(1 - 0.85 * large * large - 0.45 * medium * medium - 0.18 * small * small)
end

--- How much the billows face the top left, from 0 to 1.
function particles.lit(u, v, cells, seed)
  local step = 0.02
  local slope = particles.billows(u + step / 2, v + step, cells, seed) - particles.billows(u, v, cells, seed)
  return clamp(0.5 + slope * 2)
end

return particles
