-- The pages of a settings panel, shared by the hangar's (templates/SoundManager.lua) and the pause screen.
-- Each setting that is on shows a mark, "Vibration/On" or "Use Tilt/Selected", which code switches.
local ui = require "kit/ui"
local color, faded = ui.color, ui.faded
local settings = {}

local TAB_HEIGHT, ROW_HEIGHT = 52, 62

local function page(name, body)
  return ui.group(name) { active = false, margin = { 0, 0, 0, TAB_HEIGHT + 18 }, body }
end

local function row(top, symbol, text, controls)
  return ui.group(text .. " Row") {
    anchor = "stretch-top", position = { 0, -top }, height = ROW_HEIGHT,
    ui.icon "Icon" { symbol = symbol, color = color.muted, anchor = "left", position = { 4, 0 }, size = 28 },
    ui.label "Label" { text = text, fontSize = 18, align = "left", margin = { 46, 0, 0, 0 } },
    ui.rule "Rule" { color = faded(color.edge, 0.35) },
    controls,
  }
end

-- The kit's toggle, but worked by a button: its "On" side covers its "Off" side.
local function switch(name, onClick)
  return ui.group(name) {
    anchor = "right", size = { 100, 52 },
    Button { onClick = onClick },
    ui.switch_sides(),
  }
end

local function slider(name, right, fields)
  return ui.slider(name)(merge({ anchor = "right", position = { -right, 0 }, width = 400 - right }, fields))
end

-- One of three cards side by side.
local function card(name, place, height, symbol, text, onClick)
  return ui.image(name) {
    anchorMin = { (place - 1) / 3, 1 }, anchorMax = { place / 3, 1 }, pivot = { 0.5, 1 },
    size = { -12, height },
    shape = ui.shape.card,
    Button { onClick = onClick, pressedScale = 0.97 },
    ui.icon "Icon" { symbol = symbol, size = height * 0.42, position = { 0, height * 0.13 } },
    ui.label "Label" { text = text, fontSize = 17, anchor = "stretch-bottom", position = { 0, 10 },
                       height = 28 },
  }
end

-- `on` has the calls of each control: scheme(number), sensitivity, invert, vibration, shake.
function settings.controls(on)
  local function scheme(name, number, symbol, text)
    return card(name, number + 1, 122, symbol, text, on.scheme(number)) {
      ui.image "Selected" {
        shape = merge(ui.shape.selected, { paint = "#FBE25D0C", paintTo = "#FBE25D24", glow = 0 }),
        ui.icon "Tick" { symbol = "check_circle", color = color.accent, anchor = "top-right",
                         position = { -8, -8 },
                         size = 24 },
      },
    }
  end
  return page("Controls Page", {
    scheme("Use Joystick", 0, "control_camera", "JOYSTICK"),
    scheme("Use TouchPad", 1, "touch_app", "TOUCH PAD"),
    scheme("Use Tilt", 2, "screen_rotation", "TILT"),
    row(132, "speed", "SENSITIVITY",
        slider("Sensitivity", 0, { minValue = 20, maxValue = 60, value = 35,
                                   onValueChanged = on.sensitivity })),
    row(132 + ROW_HEIGHT, "swap_vert", "INVERT PITCH", switch("Invert", on.invert)),
    row(132 + 2 * ROW_HEIGHT, "vibration", "VIBRATION", switch("Vibration", on.vibration)),
    row(132 + 3 * ROW_HEIGHT, "videocam", "CAMERA SHAKE", switch("Camera Shake", on.shake)),
  })
end

-- The fields that point at that page's marks, in `SoundManager` and in the missions' managers.
function settings.marks(root)
  return {
    JoyStick_selected = root .. "Use Joystick/Selected", TouchPad_selected = root .. "Use TouchPad/Selected",
    Gyro_selected = root .. "Use Tilt/Selected",
    _vibrationOn = root .. "Vibration/On", _cameraShake = root .. "Camera Shake/On",
  }
end

-- `send(operation)` makes a call to `SoundManager` or to a `SoundSettingsRelay`.
function settings.sound(send)
  local function volume(name, operation)
    return slider(name, 124, { value = 1, onValueChanged = send(operation) })
  end
  return page("Sound Page", {
    row(0, "music_note", "MUSIC",
        { volume("Music Volume", "musicSliderValueChange"),
          switch("Music Switch", send "ToggleMusicOnOff") }),
    row(ROW_HEIGHT, "volume_up", "SOUNDS",
        { volume("Sound Volume", "audioSliderValueChange"),
          switch("Sound Switch", send "ToggleSoundOnOff") }),
  })
end

settings.sound_fields = {
  musicOn = "Music Switch/On", soundOn = "Sound Switch/On",
  musicSlider = "Music Volume", buttonAudioSlider = "Sound Volume",
}

function settings.graphics()
  local function send(operation, ...) return call("Graphics", "GraphicsHandler." .. operation, ...) end
  local function quality(level, name, symbol)
    return card(name, level + 1, 170, symbol, name:upper(), send("SetGraphicsQuality", level)) {
      -- The handler tints the card, and so decides the colour of its frame.
      Image { shape = { paint = "#FFFFFF20", paintTo = "#FFFFFF58", outline = 3, outlineColor = "#FFFFFF" } },
    }
  end
  return page("Graphics Page", ui.group "Graphics" {
    GraphicsHandler {
      _qualityBtns = { "Low", "Medium", "High" }, _normalColor = "#4F7FB890", _selectedColor = color.accent,
      _sdrRenderScale = "Render Scale", _pnlGraphicsGo = "..", _graphicsSelectedGo = "Graphics Tab/Open",
    },
    quality(0, "Low", "battery_saver"),
    quality(1, "Medium", "balance"),
    quality(2, "High", "auto_awesome"),
    ui.label "Advice" {
      text = "A lower quality runs more smoothly and spares the battery.", style = "body",
      color = color.muted,
      anchor = "stretch-top", position = { 0, -196 }, height = 60,
    },
    ui.label "Render Scale Caption" {
      text = "RENDER SCALE", style = "caption", align = "left", anchor = "top-left", position = { 0, -273 },
      size = { 200, 30 },
    },
    ui.slider "Render Scale" {
      anchor = "top-left", position = { 210, -262 }, width = 360, minValue = 0.3, maxValue = 1, value = 1,
      onValueChanged = send "GraphicsSliderValueChange",
    },
    ui.primary_button "Apply" { text = "APPLY", symbol = "check", anchor = "bottom",
                                onClick = send "ApplySettings" },
  })
end

settings.page = page

-- Tabs over pages, with the `SettingsHandler` that turns them. Each entry is { name, page }; the third
-- must be "Graphics". An entry's `onClick` replaces the plain turning to its page.
function settings.book(entries)
  local slanted = { corners = 0, slant = 14 }
  local tabs, pages, groups = {}, {}, {}
  for i, entry in ipairs(entries) do
    local name = entry[1]
    tabs[i] = ui.image(name .. " Tab") {
      grow = 1, shape = merge(ui.shape.glass, slanted),
      Button { onClick = entry.onClick or call("Book", "SettingsHandler.ShowSettingsPnl", i - 1) },
      ui.label "Label" { text = name:upper(), fontSize = 18, color = color.muted, margin = { 16, 0 } },
      ui.image "Open" {
        shape = merge(ui.button_styles.primary.paint, slanted, { glow = 0 }),
        ui.label "Open Label" { text = name:upper(), fontSize = 18, color = color.ink, margin = { 16, 0 } },
      },
    }
    pages[i] = entry[2]
    groups[i] = { { { name .. " Tab/Open", true }, { name .. " Page", true } } }
  end
  return ui.group "Book" {
    SettingsHandler { _pnlGos = groups, _graphicsHandler = "Graphics", _btnGraphics = "Graphics Tab" },
    ui.row "Tabs" { anchor = "stretch-top", height = TAB_HEIGHT, spacing = -8, stretch = true, tabs },
    pages,
  }
end

return settings
