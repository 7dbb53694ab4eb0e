local ui = require "kit/ui"
local notice = require "kit/notice"

local function version_card(name, caption, x, style, color)
  return ui.panel(name) {
    style = style, anchor = "bottom", position = { x, 100 }, size = { 250, 104 },
    ui.label "Caption" { text = caption, style = "caption", anchor = "stretch-top", position = { 0, -10 },
                         height = 22 },
    ui.label "Version" { style = "title", color = color, anchor = "stretch-x", height = 40,
                         margin = { 12, 0 } },
    ui.label "Build" { text = "BUILD", style = "caption", anchor = "bottom", position = { -56, 10 },
                       size = { 110, 22 },
                       align = "right" },
    ui.label "Code" { style = "caption", anchor = "bottom", position = { 62, 10 }, size = { 110, 22 },
                      align = "left" },
  }
end

return object "BuildVersionCheck" {
  BuildVersionCheck {
    _soEventToRegisterTo = "RemoteValuesArrived",
    _cnvUpdateGame = "Update Screen",
    _txtCurBuildVersionName = "Installed/Version", _txtCurBundleVersionCode = "Installed/Code",
    _txtNewBuildVersionName = "Published/Version", _txtNewBundleVersionCode = "Published/Code",
  },
  ui.screen "Update Screen" {
    order = 310,
    Canvas { enabled = false },
    notice "Update Notice" {
      title = "UPDATE REQUIRED", window = { 680, 540 }, symbol = "system_update",
      text = "A newer Zelmar is ready. Update to keep flying.",
      version_card("Installed", "INSTALLED", -160, "card", ui.color.text),
      ui.icon "Arrow" { symbol = "double_arrow", color = ui.color.accent, anchor = "bottom",
                        position = { 0, 134 }, size = 36 },
      version_card("Published", "LATEST", 160, "selected", ui.color.accent),
      ui.primary_button "Update" {
        text = "UPDATE", anchor = "bottom", size = { 300, 72 },
        onClick = call("BuildVersionCheck", "BuildVersionCheck.GoToStoreForUpdate"),
      },
    },
  },
}
