-- The music, the interface's sounds and the hangar's settings panel, kept from the splash on.
local ui = require "kit/ui"
local motion = require "kit/motion"
local settings = require "kit/settings"

local function manager(operation, ...) return call("SoundManager", "SoundManager." .. operation, ...) end

local controls_page = settings.controls {
  scheme = function(number) return manager("ControlsSelection", number) end,
  sensitivity = call("Controls Page", "Settings.ChangeSensitivity"),
  invert = call("Controls Page", "Settings.InvertControls"),
  vibration = manager "ToggleVibrationOnOff",
  shake = manager "ToggleCameraShake",
} { Settings { InvertToggleON = "Invert/On", sensitivitySlider = "Sensitivity" } }

local function account_state(name, text, button)
  return ui.group(name) {
    active = false,
    ui.label "Status" { text = text, style = "body", color = ui.color.muted, anchor = "stretch-top",
                        position = { 0, -196 }, height = 56 },
    button,
  }
end

local account_page = settings.page("Account Page", {
  ui.image "Avatar" {
    anchor = "top", position = { 0, -8 }, size = 124,
    shape = { round = true, paint = "#24426C", paintTo = "#0E1D38", outline = 2,
              outlineColor = ui.color.accent },
    ui.icon "Pilot" { symbol = "person", size = 84, color = ui.color.muted },
    ui.image "Picture" { active = false, size = 104, shape = { round = true } },
  },
  ui.label "Gamer Tag" { style = "title", anchor = "top", position = { 0, -146 }, size = { 600, 44 } },
  account_state("Signed In", "Your progress is saved to the games service.",
                ui.button "Sign Out" { text = "SIGN OUT", fontSize = 18, anchor = "bottom-right",
                                       onClick = manager "SignOut" }),
  account_state("Signed Out", "Your progress is kept on this device only.",
                ui.primary_button "Sign In" { text = "SIGN IN", fontSize = 20, anchor = "bottom-right",
                                              onClick = manager "SignIn" }),
  ui.button "Privacy Policy" { text = "PRIVACY POLICY", fontSize = 18, anchor = "bottom-left",
                               onClick = manager "PrivacyPolicy" },
})

local panel = ui.screen "Settings Screen" {
  order = 70, active = false,
  DisableHandler { calls = manager "SaveVolume" },
  ui.dialog "Settings Dialog" {
    title = "SETTINGS", window = { 820, 580 }, onClose = manager "OnClickSetting_Close",
    settings.book {
      { "Controls", controls_page },
      { "Sound", settings.sound(manager) },
      { "Graphics", settings.graphics() },
      { "Account", account_page,
        onClick = { call("Book", "SettingsHandler.ShowSettingsPnl", 3), manager "OnClickedAccount" } },
    },
  } { motion.fade(), override "Window" { motion.pop(0, 0.92) } },
}

local panel_fields = merge(settings.marks "", settings.sound_fields, {
  Settings = "Settings Screen", _settingsHandler = "Book", gamerTag = "Gamer Tag", gamerImage = "Avatar/Picture",
  controlsSelected = "Controls Tab/Open", soundsAndSfxSelected = "Sound Tab/Open",
  accountSelected = "Account Tab/Open", controlsPanel = "Controls Page", soundsAndSfxPanel = "Sound Page",
  accountPanelLoggedIn = "Signed In", accountPanelLoggedOut = "Signed Out",
  privacyPolicyAddress = "https://zelmar.example/privacy",
})

return object "SoundManager" {
  SoundManager(merge(panel_fields, {
    masterAudioSource = "Interface sounds", buttonAudioSource = "Interface sounds",
    bgMusicAudioSource = "Music", musicAudioSource = { "Music" },

    bgMusicSfx = "music/hangar_loop",
    gameplayBgMusicSfx = "music/mission_dogfight_loop",
    victorySfx = "music/victory",
    defeatSfx = { "radio/mayday", "radio/mission_failed", "music/defeat" },

    buttonAndAlertsSfx = { "ui/click", "ui/back", "ui/confirm", "ui/medal" },
    purchaseAlertsSfx = { "ui/error", "ui/purchase" },
    cashButtonSfx = "ui/coins",
    errorSfx = "ui/error",
    panelOpeningSfx = "ui/panel_open",
    sliderClickLoopSfx = "ui/slider_tick",
    startScreenSfx = "ui/title",
    spinWheel = "rewards/wheel_spin",
    LoginSfx = "ui/login",
    Swishes4UISfx = "ui/swish",
    Hologram_Idle_animation_Sfx = "ui/hologram",
    twoX_sound = "ui/reward_doubled",
    twoX_sound_2 = "ui/coins",
    _rewardReceivedAC = "ui/reward",
    _victoryAC = "music/victory",
    _failureAC = "music/defeat",
    screenInSfx = "ui/panel_open",
    hangar_in = "ui/swish_long",
    Swishes2UISfx = "ui/swish",
    Swishes10UISfx = "ui/swish_long",
    ClickAndSlideUISfx = "ui/toggle",
    Hologram_screen_inSfx = "ui/hologram",
    controlTowerSfx = "radio/cleared_for_takeoff",
    jettKillSfx = "alerts/kill_confirmed",
    mountainAudioSfx = "ambience/mountain_wind_loop",
    HangarAmbienceSfx = "ambience/carrier_deck_loop",
    MilitarySoundtrackMusicSfx = "music/mission_strike_loop",

    flares = "weapons/flare",
    checkpoint = "alerts/ring_passed",
    suspense = "alerts/suspense_loop",
    dialoguesSfx = {
      "radio/mission_start", "radio/missile_incoming", "radio/bandits_inbound", "radio/ground_targets",
      "radio/chatter_loop",
    },
  })),
  object "Interface sounds" { AudioSource { ignoreListenerPause = true } },
  object "Music" { AudioSource { loop = true, playOnEnable = false } },
  panel,
}
