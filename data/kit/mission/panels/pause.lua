-- The screen "Pause Screen": the ways on and out at the left, and the settings at the right. The top right
-- corner is left to the large banner.
local ui = require "kit/ui"
local motion = require "kit/motion"
local settings = require "kit/settings"
local ammo = require "kit/mission/panels/ammo"

local function command(operation, ...) return call("Pause Panel", "PauseUiHandler." .. operation, ...) end

local function book()
  local controls = settings.controls {
    scheme = function(number) return command("ControlsSelection", number) end,
    sensitivity = command "ChangeSensitivity",
    invert = command "InvertControls",
    vibration = command "ToggleVibration",
    shake = command "ToggleCameraShake",
  }
  local sound = settings.sound(function(operation) return call("Sound Page",
                                                               "SoundSettingsRelay." .. operation) end)
  return settings.book {
    { "Controls", controls },
    { "Sound", sound { SoundSettingsRelay(settings.sound_fields) } },
    { "Graphics", settings.graphics() },
    { "Ammo", ammo, onClick = { call("Book", "SettingsHandler.ShowSettingsPnl", 3),
                                call("Book", "SettingsHandler.ResetAmmoSliders") } },
  } { UiRect { margin = { 28, 24 } } }
end

local function way(widget, name, place, options)
  return widget(name)(merge(options, {
    anchor = "top-left", position = { 0, -110 - 92 * place }, size = { 320, 72 },
    motion.slide("x", -60, 0, 0.05 * place),
  }))
end

-- `leave` may replace the last button's text and operation, as in { "END RUN", "QuitLevel" }. `more` may add
-- `ways`, further buttons { name, text, symbol, calls } above it, and `items` for the panel.
return function(leave, more)
  leave = leave or { "HANGAR", "QuitToMainMenu" }
  more = more or {}
  local ways = {}
  for i, entry in ipairs(more.ways or {}) do
    local name, text, symbol, calls = table.unpack(entry)
    ways[i] = way(ui.button, name, 1 + i, { text = text, symbol = symbol, onClick = calls })
  end
  return ui.screen "Pause Screen" {
    order = 50,
    ui.group "Pause Panel" {
      active = false,
      PauseUiHandler { _adGroup_BannerSmall = "SmallBanners", _soBannerAd_Large = "Banner_Large_LvlEnd" },
      DisableHandler { calls = call(asset "LevelEndBanners", "TryToHideAd") },
      ui.backdrop "Backdrop" { opacity = 0.6, motion.fade() },
      ui.group "Layout" {
        size = { 1152, 510 }, position = { 0, -22 },
        ui.label "Title" { text = "PAUSED", style = "display", align = "left", anchor = "top-left",
                           size = { 320, 72 },
                           motion.slide("x", -60, 0), ui.rule "Rule" { color = ui.color.accent,
                                                                       height = 3 } },
        way(ui.primary_button, "Resume", 0,
            { text = "RESUME", symbol = "play_arrow", key = true, onClick = command "ResumeGame" }),
        way(ui.button, "Restart", 1, { text = "RESTART", symbol = "replay",
                                       onClick = command "RestartLevel" }),
        ways,
        way(ui.button, "Home", 2 + #ways, { text = leave[1], symbol = "home", onClick = command(leave[2]) }),
        ui.panel "Settings" { anchor = "right", size = { 780, 510 }, motion.slide("x", 80, 0), book() },
      },
      more.items or {},
    },
  }
end
