-- The reward cards and the loot chests, which kit/rewards.lua describes, and the picture of the chest.
local made = require("kit/rewards").assets()
made[#made + 1] = RenderTarget "Loot Picture" { width = 560, height = 420 }
return made
