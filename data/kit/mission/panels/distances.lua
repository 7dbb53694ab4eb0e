-- The screen "Distances", for debug builds only, under the objective: two sliders scale how far the fog and the camera reach, and
-- each label shows the distance in world units. Outside debug builds the panel removes itself at once.
local ui = require "kit/ui"

local function row(name, y, label, operation)
  return ui.group(name) {
    anchor = "top", position = { 0, y }, size = { 520, 44 },
    ui.label "Name" { text = label, style = "body", anchor = "left", width = 110, align = "left" },
    ui.slider "Slider" {
      anchor = "left", position = { 120, 0 }, width = 300, value = 1, minValue = 0.1, maxValue = 2,
      onValueChanged = call("/Distances", "CamAndFogDistance." .. operation),
    },
    ui.label "Value" { text = "", style = "body", anchor = "right", width = 90, align = "right" },
  }
end

return function()
  return ui.screen "Distances" {
    order = 90,
    CamAndFogDistance {
      _sdrFog = "Fog/Slider", _sdrCameraFarClipPlane = "Far Plane/Slider",
      _txtFogEndValue = ref("Fog/Value", "Text"), _txtCameraFarClipPlaneValue = ref("Far Plane/Value", "Text"),
    },
    row("Fog", -64, "Fog end", "ChangeFogValue"),
    row("Far Plane", -112, "Far plane", "ChangeCameraFarClip"),
  }
end
