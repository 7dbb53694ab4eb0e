-- What the head-up display shows over a unit. The missile system finds the children by their order.
local ui = require "kit/ui"
local parts = require "kit/mission/hud/parts"

local function line(name, anchor, position, align, size)
  local pivot = { ({ left = 0, center = 0.5 })[align], 0.5 }
  return parts.text(name,
                    { anchor = anchor, pivot = pivot, position = position, align = align, fontSize = size,
                            size = { 170, 16 }, font = "Bold", color = "#FFFFFF" })
end

return ui.image "Marker" {
  size = 44,
  PoolItem {},
  parts.flashing(0.55),
  line("Label", "top", { 0, 4 }, "center", 10),
  line("Name", "bottom", { 0, -4 }, "center", 10),
  line("Health", "right", { 2, 11 }, "left", 12),
  parts.gauge("Health Bar", { anchor = "right", pivot = { 0, 0.5 }, position = { 2, 0 }, size = { 44, 4 },
                              color = "#FFFFFF" }),
  ui.group "Gap" { active = false }, -- The distance must be the sixth.
  line("Distance", "right", { 2, -11 }, "left", 12),
}
