-- The ads' gates and waiting screens, and the placeholders that stand in for real advertisements.
local ui = require "kit/ui"
local notice = require "kit/notice"

local function view(operation, ...) return call("Placeholders", "AdSurfaceView." .. operation, ...) end

local night = { paint = "#14284A", paintTo = "#050B18" }

local function banner(name)
  return ui.image(name) {
    active = false, anchor = "bottom", size = { 320, 50 }, blocksTouches = true,
    shape = { paint = "#101E36F0", outline = 1, outlineColor = ui.faded(ui.color.edge, 0.5) },
    ui.badge "Mark" { text = "AD", anchor = "left", position = { 14, 0 }, width = 52, color = ui.color.muted },
    ui.label "Caption" { text = "PLACEHOLDER BANNER", style = "caption", margin = { 70, 0, 10, 0 } },
  }
end

local consent_form = ui.screen "Consent Form" {
  order = 290, active = false,
  notice "Consent" {
    title = "ADVERTISEMENTS", symbol = "campaign", window = { 720, 450 },
    text = "Ads can earn you extra cash and ammunition. In this version they are only placeholders. Show them?",
    ui.button "No ads" { text = "NO ADS", anchor = "bottom", position = { -140, 0 },
                         onClick = view("AnswerConsent", false) },
    ui.primary_button "Allow ads" { text = "ALLOW ADS", anchor = "bottom", position = { 140, 0 },
                                    onClick = view("AnswerConsent", true) },
  },
}

local page = ui.screen "Ad Page" {
  order = 280, active = false,
  ui.image "Night" { margin = -2, shape = night, blocksTouches = true },
  ui.panel "Ad Card" {
    style = "card", anchor = "center", size = { 720, 400 },
    PointerEvents { onClick = view "ClickPage" },
    ui.badge "Mark" { text = "PLACEHOLDER", anchor = "top-left", position = { 24, -22 }, width = 150 },
    ui.icon "Symbol" { symbol = "campaign", color = ui.color.edge, anchor = "top", position = { 0, -64 }, size = 120 },
    ui.label "Format" { style = "title", anchor = "center", position = { 0, -22 }, size = { 640, 44 } },
    ui.label "Note" { text = "An advertisement would play here.", style = "body", color = ui.color.muted,
                      anchor = "center", position = { 0, -68 }, size = { 640, 32 } },
    ui.label "Reward" { style = "number", anchor = "bottom", position = { 0, 36 }, size = { 640, 40 } },
  },
  ui.icon_button "Close Ad" { symbol = "close", anchor = "top-right", position = { -24, -24 }, size = 72,
                              onClick = view "ClosePage" },
}

local function cover(name, order, backdrop)
  return ui.screen(name) { order = order, Canvas { enabled = false }, backdrop }
end

return object "AdsManager" {
  AdsManager {
    _ui = {
      CnvAdLoading = "Ad Loading", TrnLoadingIcon = "Ad Spinner", TxtAdLoading = "Ad Loading Text",
      RotateAngle = { 0, 0, -1 },
      CnvAppOpenAdLoading = "Welcome Back",
      CnvBannerAdPlaceHolder = "Banner Placeholder", RectBannerAd = "Banner Room",
    },
  },
  AdsManagerFacade,
  CreationHandler { calls = call(".", "AdsManagerFacade.FncAwake") },

  cover("Ad Loading", 270, {
    ui.backdrop "Dim" { opacity = 0.85 },
    ui.icon "Ad Spinner" { symbol = "autorenew", color = ui.color.accent, position = { -96, 0 }, size = 48 },
    ui.label "Ad Loading Text" { anchor = "center", position = { 70, 0 }, size = { 260, 40 }, align = "left",
                                 fontSize = 26 },
  }),
  cover("Welcome Back", 270, {
    ui.image "Night" { margin = -2, shape = night, blocksTouches = true },
    ui.label "Greeting" { text = "WELCOME BACK, PILOT", style = "title" },
  }),
  cover("Banner Placeholder", 199, ui.image "Banner Room" { anchor = "bottom", size = { 320, 50 }, color = "#050B18A0" }),

  object "Placeholders" {
    AdSurfaceView {
      consentForm = "Consent Form", page = "Ad Page", formatLabel = "Format", rewardLabel = "Reward",
      banners = { "First Banner", "Second Banner" },
    },
    ui.screen "Banners" { order = 200, banner "First Banner", banner "Second Banner" },
    page,
    consent_form,
  },
}
