-- The older loader, made for one load by name: a bar whose first third fills by the clock, and a place
-- above it for a large banner, shown when one is ready.
local ui = require "kit/ui"

return object "SceneLoader" {
  TemplateSceneLoader { adholder = "Banner", progressBar = "Bar/Fill" },
  ui.screen "Screen" {
    order = 100,
    ui.backdrop "Backdrop" {},
    ui.group "Banner" { active = false, anchor = "top", size = { 728, 90 }, position = { 0, -24 } },
    ui.label "Status" { text = "LOADING", anchor = "bottom", position = { 0, 72 }, size = { 400, 36 },
                        fontSize = 24 },
    ui.bar "Bar" { anchor = "stretch-bottom", height = 20, margin = { 64, 0 }, position = { 0, 40 } },
  },
}
