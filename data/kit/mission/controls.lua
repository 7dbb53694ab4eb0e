-- The screen "Controls": everything that the player's thumbs work in a mission. assets/KeyBindings.lua and
-- scenarios find the controls by these names:
--
--   "TouchPad", "Joystick", "Gyro"        one of them is shown, by the mission's manager
--   "Throttle Button", "Brake Button", "Gun Button"                                    held
--   "Missile Button", "Multi Button", "Super Button", "Flares Button", "Shield Button"  with a "Count", a
--                                                              "Reload" ring, a "Refilled" flash and a "Hint"
--   "Evade Button", "Target Button", "Camera Button", "Map Button", "Pause Button"
local ui = require "kit/ui"
local color, faded = ui.color, ui.faded

local function handler(operation, ...) return call("/Controls", "ControlsHandler." .. operation, ...) end

local function ring(thickness, tint)
  return { round = true, paint = color.clear, outline = thickness, outlineColor = tint }
end

-- Steering

local function arrows(reach, opacity)
  local body = {}
  for i, side in ipairs { "up", "right", "down", "left" } do
    local angle = math.rad(90 * (i - 1))
    body[i] = ui.icon(side) {
      symbol = "keyboard_arrow_" .. side, size = 34, color = faded(color.text, opacity),
      position = { reach * math.sin(angle), reach * math.cos(angle) },
    }
  end
  return body
end

local STEERING_PLACE = { anchor = "bottom-left", pivot = 0.5, position = { 246, 156 }, size = 200 }

local function steering_keys()
  return ui.key_hint "Key Hint" {
    text = "<icon=arrow_back> <icon=arrow_upward> <icon=arrow_downward> <icon=arrow_forward>",
  }
end

-- The outline of the pad, and of the tilt, which have nothing to hold on to.
local function steering_mark(symbol, text)
  return ui.image "Mark" (merge(STEERING_PLACE, {
    shape = merge(ring(1.5, "#D8ECFF48"), { paint = "#07112420" }),
    ui.icon "Icon" { symbol = symbol, size = 44, position = { 0, 10 }, color = "#FFFFFFA0" },
    ui.label "Caption" { text = text, style = "caption", fontSize = 12, color = "#FFFFFFC0",
                         size = { 120, 18 },
                         position = { 0, -28 } },
    arrows(80, 0.6),
    steering_keys(),
  }))
end

local function touch_pad()
  return ui.group "TouchPad" {
    anchorMin = 0, anchorMax = { 0.62, 1 },
    JetTouchPad {
      dragSensitivity_X = 0.05, dragSensitivity_Y = 0.06, lerpMultiplyer = 16,
      lerpMultiplyerForResetting = 14,
      borderValue = 1.1,
    },
    steering_mark("touch_app", "DRAG"),
  }
end

local function joystick()
  return ui.image "Joystick" (merge(STEERING_PLACE, {
    active = false,
    shape = merge(ui.button_styles.glass.paint, { round = true }),
    CanvasGroup {},
    VirtualJoyStick { backgroundImage = ".", joystickImage = "Knob", normalAlpha = 0.8,
                      joyStickFadeAlpha = true },
    ui.image "Ring" { margin = 42, shape = ring(1, "#D8ECFF40") },
    arrows(80, 0.8),
    ui.image "Knob" {
      size = 86,
      shape = { round = true, paint = "#F2F8FF", paintTo = "#8FAED2", outline = 2, outlineColor = "#FFFFFF",
                glow = 10, glowColor = "#00000060" },
      ui.image "Grip" { margin = 16, shape = { round = true, paint = "#93B0D2", paintTo = "#DDEAF9" } },
    },
    steering_keys(),
  }))
end

-- Buttons

-- `at` is from the bottom corner on its side of the screen.
-- It shows a `symbol`, or a `picture` from art/pictures/controls.
local function thumb_button(name, o, items)
  local size = o.size
  return ui.round_button(name) {
    anchor = o.at[1] < 0 and "bottom-right" or "bottom-left", pivot = 0.5, position = o.at, size = size,
    symbol = "", plain = o.holds ~= nil, onClick = o.taps,
    Image { shape = { paint = "#14284AA0", paintTo = "#050C1CC0" } },
    o.picture and ui.image "Picture" {
      picture = "controls/" .. o.picture, color = o.color, size = size * 0.46, position = { 0, size * 0.09 },
    } or ui.icon "Symbol" { symbol = o.symbol, color = o.color, size = size * 0.44,
                            position = { 0, size * 0.09 } },
    ui.label "Caption" {
      text = o.text, style = "caption", fontSize = size < 90 and 10 or 12, color = "#E4F0FF",
      size = { size * 0.72, 16 }, position = { 0, -size * 0.22 }, Text { letterSpacing = 0.04 },
    },
    o.holds and {
      CanvasGroup {},
      VirtualButton {
        BGImage = ".", BGScaleWhenPress = 0.92, useAnimation = true, animationSpeed = 4, normalAlpha = 0.92,
        OnPointerDownEvent = { handler(o.holds, true), call("Held", "SetActive", true) },
        OnPointerUpEvent = { handler(o.holds, false), call("Held", "SetActive", false) },
      },
      ui.image "Held" {
        active = false,
        shape = merge(ring(3, color.accent), { paint = faded(color.accent, 0.16), glow = 12,
                                               glowColor = "#FBE25D60" }),
      },
    } or false,
    items or false,
    ui.key_hint "Key Hint" { text = o.key, position = { 0, -15 } },
  }
end

local function pulse(seconds, loop)
  local swell = { { 0, 1 }, { seconds, 1.5, "OutCubic" } }
  local fade = { { 0, 1 }, { seconds, 0 } }
  return Animator {
    states = { {
      "Pulse", loop = loop, tracks = { { ".", "scale", swell }, { ".", "Image.color.a", fade } },
      cues = { not loop and { seconds, call(".", "SetActive", false) } or nil },
    } },
  }
end

local function ammo_button(name, o)
  local corner = o.size * 0.36
  return thumb_button(name, o, {
    ui.image "Reload" { margin = 1, shape = ring(4, o.color), fill = "Clockwise" },
    ui.row "Slots" { size = { o.size * 0.5, 5 }, position = { 0, -o.size * 0.345 }, spacing = 3,
                     align = "center" },
    ui.image "Count Plate" {
      size = { 42, 24 }, position = { corner, corner + 2 }, color = "#0C1C38",
      shape = { round = true, outline = 1, outlineColor = "#FFFFFF", glow = 3, glowColor = "#FFFFFF60" },
      ui.label "Count" { fontSize = 15, margin = { 4, 0 }, Text { letterSpacing = 0 } },
    },
    ui.image "Refilled" { active = false, shape = ring(5, color.hud), pulse(0.8, false) },
    ui.image "Hint" { active = false, shape = ring(5, color.accent), pulse(1, true) },
    TutorialUiElement { _goHighlighter = "Hint", _goRefillVfx = "Refilled" },
  })
end

-- The `ClsAmmoUI` of such a button.
local function ammo_group(name)
  return {
    GoBtnFire = name, BtnFire = name, ImgRefill = name .. "/Reload", TxtAmmoCount = name .. "/Count",
    GoAmmoRefilledVfx = name .. "/Refilled", GosTutorial = { name .. "/Hint" },
    TutorialUiElement = ref(name, "TutorialUiElement"),
    AmmoBgImages = { { ImgAmmoBG = name .. "/Count Plate", ClrAmmoBgDefault = "#0C1C38",
                       ClrAmmoBgIfZero = "#C0281F" } },
  }
end

local function flight_buttons()
  return ui.group "Flight Buttons" {
    thumb_button("Throttle Button", { at = { 72, 232 }, size = 92, symbol = "keyboard_double_arrow_up",
                                      text = "BOOST",
                                      key = "W", holds = "isThrottlePressed" }),
    thumb_button("Brake Button", { at = { 72, 104 }, size = 92, symbol = "keyboard_double_arrow_down",
                                   text = "BRAKE",
                                   key = "S", holds = "isDeThrottlePressed" }),
    thumb_button("Evade Button", { at = { -66, 386 }, size = 76, picture = "evade", text = "EVADE",
                                   taps = handler "PerformEVS" }),
  }
end

local function weapon_buttons()
  return ui.group "Weapon Buttons" {
    thumb_button("Gun Button", { at = { -100, 104 }, size = 132, picture = "gun", text = "CANNON",
                                 holds = "FireBulletsInput" }),
    ammo_button("Missile Button", { at = { -244, 88 }, size = 108, picture = "missile", color = color.accent,
                                    taps = handler "FireBasicMissile" }),
    ammo_button("Multi Button", { at = { -212, 220 }, size = 92, picture = "salvo", color = "#8FD8FF",
                                  taps = handler "FireMultiMissiles" }),
    ammo_button("Super Button", { at = { -84, 264 }, size = 92, picture = "super", color = "#FF9A5C",
                                  taps = { handler "FireSuperMissile",
                                           handler "HideSuperMissileTutorial" } }),
    ammo_button("Flares Button", { at = { -364, 70 }, size = 80, picture = "flares", text = "FLARES",
                                   color = "#FFD9A0",
                                   taps = handler "FireFlares" }),
    ammo_button("Shield Button", { at = { -328, 186 }, size = 80, symbol = "shield", text = "SHIELD",
                                   color = "#7FF0E0",
                                   taps = handler("PowerUp", asset "Shield") }),
    thumb_button("Target Button", { at = { -176, 336 }, size = 76, symbol = "gps_fixed", text = "TARGET",
                                    taps = handler "SwitchTarget" }),
  }
end

local function corner_buttons()
  local function corner_button(name, place, symbol, operation, key)
    return ui.icon_button(name) {
      anchor = "top-right", position = { -20 - 70 * place, -18 }, style = "glass", symbol = symbol,
      onClick = handler(operation), key = key or true,
    }
  end
  return ui.group "Corner Buttons" {
    corner_button("Pause Button", 0, "pause", "PauseGame"),
    corner_button("Camera Button", 1, "videocam", "ChangeCamera"),
    corner_button("Map Button", 2, "map", "ChangeMap", "R"),
  }
end

-- Refills. The flight goes on behind these, so they are small and keep clear of the sights.

local function offer(name, text, items)
  local dismiss = call(name, "SetActive", false)
  return ui.panel(name) {
    active = false, style = "glass", anchor = "top-right", position = { -20, -108 },
    size = { 340, items and 128 or 64 },
    ui.label "Message" { text = text, fontSize = 17, wrap = true, anchor = "top-left", position = { 16, -8 },
                         size = { 260, 48 }, align = "left" },
    ui.icon_button "Dismiss" { symbol = "close", anchor = "top-right", position = { -8, -8 }, size = 48,
                               onClick = dismiss },
    items and items(dismiss) or false,
  }
end

local function offers()
  local function watch(dismiss)
    return ui.primary_button "Watch Ad" {
      text = "WATCH AD", symbol = "play_circle", fontSize = 20, anchor = "bottom", position = { 0, 12 },
      size = { 308, 52 },
      onClick = { dismiss, handler "WatchRewardedAdForMoreAmmo" },
    }
  end
  return {
    offer("Refill Offer", "", watch),
    offer("No Ad Notice", "No ad is available just now."),
    offer("Reward Notice", ""),
  }
end

return function()
  return ui.screen "Controls" {
    order = 20,
    ControlsHandler {
      _machineGunUI = { GoBtnFire = "Gun Button" },
      _basicMissileUI = ammo_group "Missile Button",
      _multiMissileUI = ammo_group "Multi Button",
      _superMissileUI = ammo_group "Super Button",
      _flaresUI = ammo_group "Flares Button",
      _shieldUI = ammo_group "Shield Button",
      _adsUI = {
        GoWatchAd = "Refill Offer", Txt_WatchAd = "Refill Offer/Message", GoAdNotAvailable = "No Ad Notice",
        GoRewardReceived = "Reward Notice", Txt_RewardReceived = "Reward Notice/Message",
      },
    },
    touch_pad(),
    joystick(),
    ui.group "Gyro" { active = false, steering_mark("screen_rotation", "TILT") },
    flight_buttons(),
    weapon_buttons(),
    corner_buttons(),
    offers(),
  }
end
