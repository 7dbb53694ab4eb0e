local ui = require "kit/ui"
local notice = require "kit/notice"

local function panel(name, options)
  return notice(name)(options) { CanvasGroup { alpha = 0, interactable = false, blocksTouches = false } }
end

local function button(name, text, operation)
  return ui.primary_button(name) { text = text, anchor = "bottom", size = { 300, 72 },
                                   onClick = call("InternetManager", "InternetManager." .. operation) }
end

return object "InternetManager" {
  InternetManager {
    _cnvInternetError = "Network Screen",
    _cgNoInternet = "No Internet", _cgRecheckInternet = "Checking", _cgConnected = "Connected",
  },
  ui.screen "Network Screen" {
    order = 300,
    Canvas { enabled = false },
    panel("No Internet", {
      title = "NO CONNECTION", symbol = "wifi_off", color = ui.color.threat,
      text = "Contact with base is lost.\nConnect to the internet to fly on.",
      button("Recheck", "TRY AGAIN", "CheckForInternetBtn"),
    }),
    panel("Checking", {
      title = "CONNECTING", symbol = "radar", text = "Looking for a signal.",
      AnimateLoadingUI {
        _txtLoading = "Wait", _strLoading = "CHECKING", _icnLoading = "Symbol",
        _icnLoadingRotationAngle = { 0, 0, -360 },
      },
      ui.label "Wait" { anchor = "bottom", position = { 36, 18 }, size = { 200, 36 }, align = "left",
                        color = ui.color.muted },
    }),
    panel("Connected", {
      title = "CONNECTED", symbol = "wifi", color = ui.color.hud,
      text = "Contact is restored.\nYou are cleared to fly.",
      button("Back Online", "OK", "ConnectionEstablishedOkBtn"),
    }),
  },
}
