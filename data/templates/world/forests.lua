-- Each map's forest. The renderer only holds the material for the trees.
local forests = {}

for name, map in pairs(require "kit/world/maps") do
  local trees = map.colors and Material { base = "Trees", parameters = { _MainTex = "world/trees/" .. name } }
  forests[name] = object "Forest" {
    MeshRenderer { material = trees },
    VerdexForestGenerator { denseForest = false },
  }
end

return forests
