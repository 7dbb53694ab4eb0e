-- The arrow that shows the way to the next ring. It is round, so it reads the same however it is rolled.
require "models/kit/shapes"

return model {
  distant_versions = 0, occlusion = 0, material = "Beacon",
  materials = { Beacon = { emissive = "#6A5510", roughness = 0.5 } },
  lathe { { -1.7, 0 }, { -1.7, 0.26 }, { 0.1, 0.26 }, sides = 12, color = "#F0A020" },
  lathe { { 0.1, 0 }, { 0.1, 0.8 }, { 2, 0 }, sides = 16, color = "#FBE25D" },
}
