-- The scene loader and its screen, which is already up in the splash: only a timed load adds bar and tips.
local ui = require "kit/ui"
local title = require "kit/title"

local TIPS = {
  "Keep an enemy in your sights until the lock is complete, then fire.",
  "Missile on your tail? Drop flares and turn hard.",
  "Long-range missiles lock on to several targets at once.",
  "Watch the radar: the enemy you cannot see is the one behind you.",
  "Save your super missiles for the toughest targets.",
  "Stay inside the battle area, and well clear of the ground.",
  "Fly with the joystick, the touch pad or by tilting. Choose in the settings.",
  "Spend your mission pay in the hangar on faster jets and better missiles.",
}

local function tracks()
  local seconds, fade = title.LOOP_SECONDS / #TIPS, 0.35
  local texts, alphas = {}, {}
  for i, tip in ipairs(TIPS) do
    local from, to = (i - 1) * seconds, i * seconds
    texts[i] = { from, "<color=#FBE25D><b>TIP</b></color>   " .. tip }
    table.move({ { from, 0 }, { from + fade, 1 }, { to - fade, 1 } }, 1, 3, #alphas + 1, alphas)
  end
  alphas[#alphas + 1] = { title.LOOP_SECONDS, 0 }
  return { { "Tip", "Text.text", texts }, { "Tip", "Text.alpha", alphas }, table.unpack(title.tracks) }
end

local progress = ui.group "Progress" {
  active = false, anchor = "stretch-bottom", height = 84, margin = { 64, 0 }, position = { 0, 34 },
  AnimateLoadingUI {
    _txtLoading = "Status", _strLoading = "LOADING", _icnLoading = "Spinner",
    _icnLoadingRotationAngle = { 0, 0, -300 },
  },
  ui.icon "Spinner" { symbol = "radar", color = ui.color.accent, anchor = "top-left", pivot = 0.5,
                      position = { 18, -30 }, size = 34 },
  ui.label "Status" { anchor = "top-left", position = { 46, -12 }, size = { 200, 36 }, align = "left",
                      fontSize = 24 },
  ui.label "Tip" { anchor = "stretch-top", position = { 0, -12 }, height = 36, margin = { 250, 0, 4, 0 },
                   style = "body", wrap = false, align = "right" },
  ui.bar "Bar" { anchor = "stretch-bottom", height = 20, margin = { 0, 0, 68, 0 } },
  -- The loader writes every decimal; the window shows the first four characters.
  ui.group "Readout" {
    anchor = "bottom-right", size = { 52, 22 },
    Mask {},
    ui.label "Percent" { anchor = "left", size = { 200, 22 }, align = "left", font = "Mono",
                         color = ui.color.accent,
                         fontSize = 20, Text { letterSpacing = 0 } },
  },
}

return object "SceneLoader" {
  SceneLoader {
    _sceneLoadingSoInterstitialAd = "Interstitial_LvlSelectLoadingEnd",
    _ads = {
      SO_SceneLoaderAd { _soAd = "Banner_Small", _adLoadingStartAction = "Hide", _adLoadingEndAction = "Show",
                         _adPosition = "Bottom" },
      SO_SceneLoaderAd { _soAd = "Banner_Large_LvlEnd", _adLoadingStartAction = "Hide" },
      SO_SceneLoaderAd { _soAd = "Banner_Large_Loading", _adLoadingStartAction = "Show", _adLoadingEndAction = "Hide",
                         _adPosition = "TopRight" },
    },
    _ui = {
      LoadingCanvas = "Loading Screen", LoadingSequence = "Loading Screen",
      ImgLoadingProgressFill = "Bar/Fill", TxtLoadingProgressFill = "Percent",
    },
    _sceneLoadingEvents = { OnLoaded = call(asset "Task_NextScene", "Passed") },
    _dummyLoadingEvents = { OnStart = call("Progress", "SetActive", true) },
  },
  ui.screen "Loading Screen" {
    order = 100,
    BackgroundAnimator { _backgroundCgs = { "Scenery" }, _startIndex = 0 },
    AnimationSequence { realTime = true, clip = { loop = true, tracks = tracks() } },
    title.picture,
    progress,
  },
}
