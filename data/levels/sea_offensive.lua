-- The sea offensive's levels, in the order in which they are flown.
local FILES = {}

local levels = {}
for number, file in ipairs(FILES) do
  levels[number] = require(("levels/sea_offensive/%02d_%s"):format(number, file))
end
return { name = "Sea Offensive", title = "SEA OFFENSIVE STRIKE", levels = levels }
