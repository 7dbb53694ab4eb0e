-- Lights up when one more missile of a salvo has its lock.
local ui = require "kit/ui"

return ui.image "Lamp" { size = 26, picture = "hud/missile" }
