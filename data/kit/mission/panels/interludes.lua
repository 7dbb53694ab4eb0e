-- The screen "Interludes": what covers the view while the player is put somewhere else.
local ui = require "kit/ui"

local BLACK = "#02050C"

-- Closes over the view, makes the calls, and opens again. `ads` is the `AnimationEvents` of a curtain that
-- asks for an interstitial as it closes, when the remote values allow it.
local function curtain(name, symbol, text, calls, ads)
  local cues = { { 1.1, calls }, { 1.9, call(".", "SetActive", false) } }
  if ads then
    table.insert(cues, 1, { 0, call(".", "AnimationEvents.LoadAd") })
    table.insert(cues, 3, { 1.1, call(".", "AnimationEvents.ShowAd") })
  end
  return ui.image(name) {
    active = false, color = BLACK, margin = -2, CanvasGroup {}, MissionResetUIHandler {}, ads or false,
    AnimationSequence {
      clip = {
        tracks = { { ".", "CanvasGroup.alpha", { { 0, 0 }, { 0.4, 1 }, { 1.3, 1 }, { 1.9, 0 } } } },
        cues = cues,
      },
    },
    ui.icon "Symbol" { symbol = symbol, color = ui.color.accent, size = 84, position = { 0, 56 } },
    ui.label "Message" { text = text, style = "title", size = { 900, 48 }, position = { 0, -24 } },
  }
end

-- `tutorial` is true in the training flight, whose ads have remote values of their own.
return function(tutorial)
  local function handler(operation) return call(".", "MissionResetUIHandler." .. operation) end
  local reset_ads = AnimationEvents {
    isTutorialScene = tutorial or false, _isResetMissionAnimation = true,
    _soEventAdLoad = "LoadInterstitial", _soEventAdShow = "ShowInterstitial",
  }
  return ui.screen "Interludes" {
    order = 40,
    curtain("Reset Panel", "u_turn_left", "RETURNING TO THE BATTLE AREA", handler "ResetPlayerPosition", reset_ads),
    curtain("Respawn Panel", "flight_takeoff", "BACK INTO THE FIGHT", handler "RespawnPlayer"),
    curtain("Checkpoint Panel", "flag", "BACK TO THE CHECKPOINT",
            call("/Checkpoint", "Checkpoint.ContinueFromCheckPoint")),
    ui.image "Fade Screen" {
      active = false, color = ui.faded(BLACK, 0), margin = -2,
      UIFadeInOut { _imgFade = ".", _fadeDuration = 0.4 },
    },
  }
end
