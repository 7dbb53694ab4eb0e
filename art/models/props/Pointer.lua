-- The arrow that shows the way to the next ring. It is round, so it reads the same however it is rolled.
require "models/kit/shapes"

return model {
  distant_versions = 0, occlusion = 0, material = "Beacon",
  materials = { Beacon = { emissive = "#6A5510", roughness = 0.5 } },
  lathe { { -2.4, 0 }, { -2.4, 0.16 }, { 0.2, 0.16 }, sides = 12, color = "#F0A020" },
  lathe { { 0.2, 0 }, { 0.2, 0.55 }, { 3.4, 0 }, sides = 16, color = "#FBE25D" },
}
