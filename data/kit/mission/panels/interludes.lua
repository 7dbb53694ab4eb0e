-- The screen "Interludes": what covers the view while the player is put somewhere else.
local ui = require "kit/ui"

local BLACK = "#02050C"

-- Closes over the view, makes the calls, and opens again.
local function curtain(name, symbol, text, calls)
  return ui.image(name) {
    active = false, color = BLACK, margin = -2, CanvasGroup {}, MissionResetUIHandler {},
    AnimationSequence {
      clip = {
        tracks = { { ".", "CanvasGroup.alpha", { { 0, 0 }, { 0.4, 1 }, { 1.3, 1 }, { 1.9, 0 } } } },
        cues = { { 1.1, calls }, { 1.9, call(".", "SetActive", false) } },
      },
    },
    ui.icon "Symbol" { symbol = symbol, color = ui.color.accent, size = 84, position = { 0, 56 } },
    ui.label "Message" { text = text, style = "title", size = { 900, 48 }, position = { 0, -24 } },
  }
end

return function()
  local function handler(operation) return call(".", "MissionResetUIHandler." .. operation) end
  return ui.screen "Interludes" {
    order = 40,
    curtain("Reset Panel", "u_turn_left", "RETURNING TO THE BATTLE AREA", handler "ResetPlayerPosition"),
    curtain("Respawn Panel", "flight_takeoff", "BACK INTO THE FIGHT", handler "RespawnPlayer"),
    curtain("Checkpoint Panel", "flag", "BACK TO THE CHECKPOINT",
            call("/Checkpoint", "Checkpoint.ContinueFromCheckPoint")),
    ui.image "Fade Screen" {
      active = false, color = ui.faded(BLACK, 0), margin = -2,
      UIFadeInOut { _imgFade = ".", _fadeDuration = 0.4 },
    },
  }
end
