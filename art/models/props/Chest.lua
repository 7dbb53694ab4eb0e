-- A loot chest full of gold, with its lock toward z. A negative turn of `Lid` about x opens it.
require "models/kit/shapes"

local NAVY, GOLD = "#27467E", "#F2C23A"

local function vault(radius, from, to, color)
  local arch = { axis = "x", from = from, to = to, color = color }
  for i = 0, 8 do
    arch[i + 1] = { 0.4 + radius * math.cos(math.pi * i / 8), radius * 0.72 * math.sin(math.pi * i / 8) }
  end
  return extrude(arch)
end

local function coin(i)
  return cylinder {
    radius = 0.07, length = 0.02, axis = "y", sides = 8, color = "#FFE27A",
    at = { hash(i, 1) * 0.9 - 0.45, 0.66 + hash(i, 2) * 0.05, hash(i, 3) * 0.5 - 0.25 },
    rotate = { hash(i, 4) * 50, hash(i, 5) * 360, 0 },
  }
end

return model {
  distant_versions = 0,
  box { size = { 1.2, 0.6, 0.8 }, at = { 0, 0.3, 0 }, color = NAVY },
  {
    color = GOLD,
    row(2, { 0, 0.54, 0 }, box { size = { 1.26, 0.08, 0.86 }, at = { 0, 0.04, 0 }, bevel = 0.015 }),
    box { size = { 1.1, 0.08, 0.7 }, at = { 0, 0.64, 0 }, taper = { 0.7, 0.5 } },
    box { size = { 0.22, 0.24, 0.06 }, at = { 0, 0.45, 0.42 }, bevel = 0.02 },
    mirror {
      box { size = { 0.12, 0.58, 0.85 }, at = { 0.4, 0.3, 0 }, bevel = 0.012 },
      strut {
        { 0.6, 0.42, -0.14 }, { 0.67, 0.32, -0.12 }, { 0.67, 0.32, 0.12 }, { 0.6, 0.42, 0.14 }, radius = 0.02,
      },
    },
  },
  cylinder { radius = 0.035, length = 0.02, at = { 0, 0.45, 0.455 }, sides = 8, color = "#14161A" },
  row(14, { 0, 0, 0 }, coin),
  {
    name = "Lid", at = { 0, 0.62, -0.4 },
    vault(0.4, -0.6, 0.6, NAVY),
    mirror { vault(0.43, 0.34, 0.46, GOLD), vault(0.43, 0.58, 0.63, GOLD) },
    box { size = { 0.12, 0.18, 0.05 }, at = { 0, 0.02, 0.83 }, bevel = 0.015, color = GOLD },
  },
}
