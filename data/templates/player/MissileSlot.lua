-- One pip on a missile button: full while its mount is loaded.
local ui = require "kit/ui"

return ui.image "MissileSlot" {
  size = { 9, 5 }, color = "#FFFFFF38",
  ui.image "Fill" { color = ui.color.hud },
}
