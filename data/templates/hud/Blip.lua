-- A unit on the radar or the tactical map.
local ui = require "kit/ui"
local parts = require "kit/mission/hud/parts"

return ui.image "Blip" { size = 100, PoolItem {}, parts.flashing(0.25) }
