-- The screens of the training flight: "Training Shade", which dims the world behind a control that a step
-- points out, and "Training", with the coach's cards, the rings that mark a control, the choice of controls
-- and the way to skip. scenes/Tutorial.lua lays out the steps that show them.
local ui = require "kit/ui"
local motion = require "kit/motion"
local settings = require "kit/settings"
local color, faded = ui.color, ui.faded
local training = {}

local CARD_WIDTH = 444
-- Where the controls kit puts the steering control, and the throttle and brake.
local STEERING = { anchor = "bottom-left", pivot = 0.5, position = { 246, 156 } }
local THROTTLE = { anchor = "bottom-left", pivot = 0.5, position = { 72, 168 } }

local function next_step() return call("/Training", "TutorialUIHandler.NextTutorialStep") end
local function chooser(operation, ...)
  return call("/Training", "ControlsSelectionUIHandler." .. operation, ...)
end

-- A key cap for each of `keys`: a text, or { control = "Gun Button" } for the key bound to that control.
local function key_row(keys)
  local caps = {}
  for i, key in ipairs(keys) do
    caps[i] = ui.key_hint("Key " .. i)(type(key) == "table" and key or { text = key })
  end
  return ui.row "Keys" {
    anchor = "bottom-left", position = { 96, 18 }, size = { 200, 24 }, spacing = 8, align = "left", caps,
  }
end

-- A coach's card at the top of the screen. o has symbol, title, text, keys (see `key_row`), and `button`
-- for a "Got It" button that moves on to the next step.
function training.card(name, o)
  return ui.panel(name) {
    active = false, anchor = "top", position = { 0, -74 }, size = { CARD_WIDTH, o.button and 184 or 150 },
    motion.slide("y", 40, -74),
    ui.image "Badge" {
      anchor = "top-left", position = { 22, -22 }, size = 56,
      shape = { round = true, paint = faded(color.accent, 0.22), outline = 2, outlineColor = color.accent },
      ui.icon "Symbol" { symbol = o.symbol, color = color.accent, size = 32 },
    },
    ui.label "Title" { text = o.title, style = "title", fontSize = 22, align = "left", anchor = "top-left",
                       position = { 96, -18 }, size = { CARD_WIDTH - 120, 34 } },
    ui.label "Text" { text = o.text, style = "body", fontSize = 17, align = "top-left", anchor = "top-left",
                      position = { 96, -52 }, size = { CARD_WIDTH - 116, o.button and 76 or 66 } },
    o.keys and key_row(o.keys) or false,
    o.button and ui.primary_button "Got It" {
      text = "GOT IT", symbol = "check", anchor = "bottom-right", position = { -16, 14 }, size = { 150, 50 },
      fontSize = 18, key = true, onClick = next_step(),
    } or false,
  }
end

-- A ring that pulses around a control. `place` is a position and anchor like the control's.
function training.marker(name, place, size)
  return ui.image(name)(merge(place, {
    active = false, size = size,
    shape = { round = true, paint = color.clear, outline = 4, outlineColor = color.accent, glow = 16,
              glowColor = faded(color.accent, 0.5) },
    AnimationSequence {
      realTime = true,
      clip = { loop = true, tracks = {
        { ".", "scale", { { 0, 1 }, { 0.6, 1.12, "InOutSine" }, { 1.2, 1, "InOutSine" } } },
        { ".", "Image.color.a", { { 0, 1 }, { 0.6, 0.45 }, { 1.2, 1 } } },
      } },
    },
  }))
end

-- One marker for each scheme, named "NAME Joystick" and so on, for the tutorial's scheme operations.
function training.markers(name, place, size)
  local list = {}
  for i, scheme in ipairs { "Joystick", "TouchPad", "Gyro" } do
    list[i] = training.marker(name .. " " .. scheme, place, size)
  end
  return list
end

training.steering_markers = function() return training.markers("Steering Marker", STEERING, 250) end
training.throttle_markers = function()
  return training.markers("Throttle Marker", THROTTLE, { 124, 286 })
end

-- The first thing that the tutorial asks: how to steer, and how the controls should feel.
local function choice()
  local controls = settings.controls {
    scheme = function(number) return chooser("ControlsSelection", number) end,
    sensitivity = chooser "ChangeSensitivityCS",
    invert = chooser "InvertControls",
    vibration = chooser "ToggleVibrationCS",
    shake = chooser "ToggleCameraShakeCS",
  }
  return ui.group "Choice" {
    active = false,
    ui.backdrop "Backdrop" { opacity = 0.55, motion.fade() },
    ui.panel "Window" {
      size = { 820, 600 }, position = { 0, -8 }, motion.pop(0, 0.9),
      ui.label "Title" { text = "CHOOSE YOUR CONTROLS", style = "title", anchor = "top", position = { 0, -26 },
                         size = { 700, 40 } },
      ui.label "Advice" {
        text = "You can change them at any time in the pause menu.", style = "body", fontSize = 17,
        color = color.muted, anchor = "top", position = { 0, -68 }, size = { 700, 28 },
      },
      ui.group "Settings" { margin = { 36, 100, 36, 96 }, controls { active = true, UiRect { margin = 0 } } },
      ui.primary_button "Confirm" {
        text = "LET'S FLY", symbol = "flight_takeoff", anchor = "bottom", position = { 0, 22 },
        size = { 300, 64 }, key = true,
        onClick = { chooser "ConfirmSelection", call("Choice", "SetActive", false), next_step() },
      },
    },
  }
end

-- The fields of `TutorialManager` that point at the choice's marks.
function training.choice_fields(root)
  local page = root .. "Choice/Settings/Controls Page/"
  return {
    _vibrationOn_CS = page .. "Vibration/On", _cameraShake_CS = page .. "Camera Shake/On",
    _invertToggleON_CS = page .. "Invert/On", _sensitivitySlider_CS = page .. "Sensitivity",
  }
end

-- The choice's mark of a scheme, as in kit/settings.lua.
function training.choice_mark(root, card)
  return root .. "Choice/Settings/Controls Page/" .. card .. "/Selected"
end

-- Skipping costs an advertisement, as the symbol of every rewarded button says.
local function skip()
  return ui.button "Skip" {
    anchor = "top-right", position = { -232, -18 }, size = { 200, 52 }, style = "glass", fontSize = 15,
    text = "SKIP TRAINING", symbol = "play_circle",
    onClick = call("/Controls", "ControlsHandler.WatchAdToSkipTutorial"),
  }
end

-- `cards` are the steps' cards and `markers` the rings around controls.
function training.screens(cards, markers)
  return {
    ui.screen "Training Shade" {
      order = 19,
      ui.image "Dark Panel" { active = false, color = "#020610B0", margin = -2, motion.fade(0, 0.3) },
    },
    ui.screen "Training" {
      order = 25,
      TutorialUIHandler {},
      ControlsSelectionUIHandler {},
      markers,
      cards,
      skip(),
      choice(),
    },
  }
end

return training
