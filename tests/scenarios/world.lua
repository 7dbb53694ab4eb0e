-- zelmar-drive --data fixtures/world --draw --size 320x180
-- Every map and every weather is drawn, without a fault in any shader and within the world's share of a frame.
local VIEWS = {
  Africa = "desert", England = "noon", Europe = "morning", Pacific = "overcast", Snow = "night", Sea = "sunset",
}

for map, weather in pairs(VIEWS) do
  restart()
  wait(0.05)
  call("/Maps/" .. map, "SetActive", true)
  call("/Weathers/" .. weather, "SetActive", true)
  wait(4)
  local cost = draw_cost()
  assert(cost.calls >= 4 and cost.calls <= 25, map .. " takes " .. cost.calls .. " draw calls")
  assert(cost.triangles <= 35000, map .. " has " .. cost.triangles .. " triangles")
  require("lib.errors").assert_none()
end
