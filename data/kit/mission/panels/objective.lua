-- The screen "Objective": one line under the compass that says what to do now. A level writes its "Task" and
-- plays its announcement.
local ui = require "kit/ui"

local SWELL = { { 0, 0.4 }, { 0.3, 1.35, "OutBack" }, { 2, 1.35 }, { 2.4, 1 } }

return function()
  return ui.screen "Objective" {
    order = 12,
    ui.row "Strip" {
      anchor = "top", position = { 0, -14 }, height = 32, fit = "Width", padding = { 22, 0 }, spacing = 8,
      align = "center",
      Image { shape = { slant = 9, paint = "#07122AB0", outline = 1,
                        outlineColor = ui.faded(ui.color.accent, 0.6) } },
      AnimationSequence { clip = { tracks = { { ".", "scale", SWELL } } } },
      AudioSource { clip = "alerts/objective_updated", volume = 0.6 },
      ui.icon "Flag" { symbol = "flag", color = ui.color.accent, size = 20 },
      ui.label "Task" { fontSize = 15, anchor = "center", fit = "Both" },
    },
  }
end
